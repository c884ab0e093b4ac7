// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

class QDBusMessage;
class QWidget;

// Makes the program reachable by a screen reader that starts after it. The session's switch for
// assistive tools (IsEnabled and ScreenReaderEnabled of org.a11y.Status, on the accessibility bus
// launcher of the session bus) is read by Qt 6.4 once, when the program starts, and never again:
// a program started before the screen reader stays out of its reach. This object listens to the
// switch and has Qt read it again when it turns; once accessibility comes on, the active window
// and its focused control are reported, so that the reader says where the user is.
//
// It costs the start nothing: until the window's first frame it only notes Qt's connection to the
// session as Qt makes it, and it subscribes to the switch after that frame, without waiting.
// One object per process, made right after the QApplication.
class ScreenReaderSwitch : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    ScreenReaderSwitch();
    ~ScreenReaderSwitch() override;

    // Starts listening once `window` has drawn its first frame.
    void listenAfterFirstFrame(QWidget* window);

    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void switchChanged(const QDBusMessage& signal);
    // The switch as it stands when listening begins.
    void switchRead(const QDBusMessage& reply);

private:
    void listen();
    // Has Qt read the switch again and turn accessibility on or off to match it.
    void followSwitch();
    void reportWhereTheUserIs();

    QPointer<QObject> m_qtConnection;
    QPointer<QWidget> m_window;
    bool m_listening = false;
};
