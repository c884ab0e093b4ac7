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
// switch and has Qt read it again when it turns; once accessibility comes on, and again whenever
// a reader starts listening to the program's events (a reader started or restarted while
// accessibility was on already), the active window and its focused control are reported, so that
// the reader says where the user is. A report made before a reader listens is lost: Qt sends an
// event only to readers it knows of, and a reader that is starting finds the focus by the first
// object it meets that calls itself focused, which for a list is the list and not its row.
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
    // A reader has asked the accessibility registry for some of the program's events.
    void readerListening();

private:
    void listen();
    // Has Qt read the switch again and turn accessibility on or off to match it.
    void followSwitch();
    // Reports where the user is now, and again to each reader that starts listening.
    void listenForReaders();
    void watchForReaders();
    void reportWhereTheUserIs();

    QPointer<QObject> m_qtConnection;
    QPointer<QWidget> m_window;
    bool m_listening = false;
    bool m_listeningForReaders = false;
    bool m_reportDue = false;
};
