// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace platform {

// X11 only: works around Qt's clipboard read, which waits seconds with the event loop blocked
// for a clipboard owner that does not answer. Reads the CLIPBOARD selection of the X server over
// a connection of our own with a short wait for its owner. Off X11 there is nothing to open, and
// the clipboard is Qt's alone.
class X11Selection
{
public:
    // Connects to the X server of the environment; null when there is none to reach.
    static std::unique_ptr<X11Selection> open();
    virtual ~X11Selection() = default;

    // The text on the clipboard; std::nullopt when it holds none, or its owner did not answer.
    virtual std::optional<QString> read() = 0;
    // The connection is lost; nothing more can be read over it.
    virtual bool broken() const = 0;
};

} // namespace platform
