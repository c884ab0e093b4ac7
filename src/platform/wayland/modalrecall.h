// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWindow;

namespace platform::wayland {

// Natively on Wayland: keeps a modal dialog that the compositor minimises from being lost.
// A Wayland program is told nothing of its window's being minimised and cannot restore it, and
// the compositor then gives the focus to the window the dialog blocks, which takes no input, so
// nothing on the screen would say why. Whenever the focus comes to a window the dialog blocks
// (after a minimise, or the user turning to that window), the dialog is shown anew, as a new
// window of the compositor's, in front with the focus: a minimise is refused harmlessly, and
// the dialog goes on as it was, its contents and its answer unchanged. Does nothing elsewhere.
class ModalRecall : public QObject
{
public:
    explicit ModalRecall(QObject* parent = nullptr);

private:
    void focusChanged(QWindow* focus);
    void recall();
    bool m_pending = false;
    // Shown anew once since the dialog last had the focus: a compositor that does not give it
    // the focus again is not asked over and over.
    bool m_recalled = false;
};

} // namespace platform::wayland
