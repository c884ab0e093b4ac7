// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>

class QWidget;

namespace platform {

// X11 only: works around the hints Qt writes from the window flags, which for a dialog leave out
// the decorations. Does nothing off X11, where the compositor decides the frame.
//
// The parts of a fixed-size window's frame that a window manager should give it besides the
// title bar and a border: each one is asked for both as a function and as a decoration, since
// window managers read one field or the other.
enum class FrameControl { SystemMenu = 1, Close = 2, Minimize = 4, Maximize = 8 };
Q_DECLARE_FLAGS(FrameControls, FrameControl)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameControls)

// Asks for `controls` every time `window` is shown (Qt writes hints of its own from the window
// flags, which for a dialog leave out the decorations). Does nothing off X11.
void askForFrameControls(QWidget* window, FrameControls controls);

} // namespace platform
