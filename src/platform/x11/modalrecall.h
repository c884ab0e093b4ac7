// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace platform {

// X11 only: works around window managers that minimise a modal dialog on its own and Qt, which
// hands an activation on to a dialog but not to a minimised one. Does nothing off X11.
//
// Keeps a modal dialog that a window manager minimises from being lost: otherwise the window it
// blocks takes no input and nothing on the screen says why. The window it blocks goes down with
// it, and the dialog comes back to the front when the user turns to that window again (restores
// or activates it, or clicks it). Qt would hand an activation on to the dialog, but not to a
// minimised one, and some window managers tell a window nothing of an activation while its
// dialog is minimised; they do restore a minimised window. Acts on X11 only; one for the program.
class ModalRecall : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ModalRecall(QObject* parent = nullptr);
    ~ModalRecall() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void recall();
    void scheduleRecall();
    bool m_pending = false;
};

} // namespace platform
