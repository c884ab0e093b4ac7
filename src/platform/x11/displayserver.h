// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The kind of display server the program's windows are on, asked of the server itself rather
// than read from the session's environment, which may name a Wayland display that is not the one
// in use (a stray WAYLAND_DISPLAY in an X11 session, say).
enum class DisplayServer {
    // A real X server: windows are placed where asked, and their places read back truly.
    X11,
    // An X server that is a Wayland compositor's XWayland (its RandR outputs are named
    // XWAYLAND0, XWAYLAND1, ...): the compositor places the windows and an X client reads back a
    // place of its own.
    XWayland,
    // A Wayland connection of Qt's wayland plugin: the compositor places the windows and tells
    // the client nothing of their places.
    Wayland,
    // Anything else (the offscreen platform of the tests).
    Other,
};

// Found once the QGuiApplication exists; the same answer for the rest of the run.
DisplayServer displayServer();

// Whether RandR output names are those of an XWayland server.
bool isXWaylandOutputName(const char* name, int length);

} // namespace platform
