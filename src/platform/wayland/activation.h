// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QWidget;

namespace platform::wayland {

// xdg-activation natively on Wayland: a compositor gives the focus to another program's window
// only with a token made from the user's last key press or click on a window that still has the
// focus. Off Wayland, or where the compositor offers no activation, there is no token and
// activate() does what it always did.

// The token to pass on for `window`, which the user has just answered and which still has the
// focus: one the compositor makes from that answer, else the one this program was started with
// (XDG_ACTIVATION_TOKEN); empty when there is none.
QByteArray activationToken(QWidget* window);

// Raises `window` and asks for the focus with `token` (none: as without a token), and hands the
// request to the compositor at once, while the token's window still has the focus.
void activate(QWidget* window, const QByteArray& token);

} // namespace platform::wayland
