// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class QWidget;
class QWindow;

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

// Keeps a modal dialog from being lost natively, where a compositor may minimise it (mutter's
// Super+H) and tells Qt nothing of it: whenever a window the dialog blocks gets the focus (the
// compositor gives it on the minimising, or the user clicks it), the dialog comes back to the
// front with the focus, by a token made from that turn. (A click on a blocked window is one Qt
// drops unseen: the recall sees it first.) Does nothing off Wayland; one for the
// program.
class ModalRecall : public QObject
{
public:
    explicit ModalRecall(QObject* parent = nullptr);
    ~ModalRecall() override;

private:
    class Watcher;
    // `window` has the focus or was clicked.
    void turnedTo(QWindow* window);
    std::unique_ptr<Watcher> m_watcher;
};

} // namespace platform::wayland
