// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct wl_display;

namespace platform::wayland {

// Qt's own connection to the compositor; null unless the program runs natively on Wayland.
wl_display* qtDisplay();

// A round trip on an event queue of its own, beside Qt's reading threads: when it returns, the
// compositor has taken every request sent so far, and every read of the connection begun before
// it has ended. Neither Qt's handlers nor its threads see its events.
void roundTrip(wl_display* display);

// Called once the event loop has ended, before QApplication goes: lets Qt's reading threads
// come to rest, so that the program's end cannot hang on them. Off Wayland it does nothing.
void settleBeforeExit();

} // namespace platform::wayland
