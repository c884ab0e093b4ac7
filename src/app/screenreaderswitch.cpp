// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenreaderswitch.h"

#include <QAbstractItemView>
#include <QAccessibleEvent>
#include <QApplication>
#include <QChildEvent>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char BusService[] = "org.a11y.Bus";
constexpr char BusPath[] = "/org/a11y/bus";
constexpr char StatusInterface[] = "org.a11y.Status";
constexpr char PropertiesInterface[] = "org.freedesktop.DBus.Properties";
// Qt's own connection to the accessibility bus, by the name Qt gives it.
constexpr char AccessibilityConnection[] = "a11y";
constexpr char RegistryPath[] = "/org/a11y/atspi/registry";
constexpr char RegistryInterface[] = "org.a11y.atspi.Registry";

// Qt 6.4's object that connects the program to the accessibility bus; it has a slot that reads
// the switch and, when it is on, connects and turns accessibility on. Later Qt versions follow
// the switch themselves and have no such object.
bool isQtAccessibilityConnection(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    return qstrcmp(meta->className(), "DBusConnection") == 0
        && meta->indexOfSlot("serviceRegistered()") >= 0;
}

} // namespace

ScreenReaderSwitch::ScreenReaderSwitch()
{
    // Qt makes its connection at the first accessibility question, while the window is built;
    // the connection announces itself by the children it makes.
    qApp->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

ScreenReaderSwitch::~ScreenReaderSwitch()
{
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderSwitch::listenAfterFirstFrame(QWidget* window)
{
    m_window = window;
}

bool ScreenReaderSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && !m_qtConnection
        && isQtAccessibilityConnection(watched))
        m_qtConnection = watched;
    if (event->type() == QEvent::Paint && m_window && watched == m_window && !m_listening) {
        m_listening = true;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &ScreenReaderSwitch::listen);
    }
    return QObject::eventFilter(watched, event);
}

void ScreenReaderSwitch::listen()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    session.connect(QLatin1String(BusService), QLatin1String(BusPath),
                    QLatin1String(PropertiesInterface), QStringLiteral("PropertiesChanged"), this,
                    SLOT(switchChanged(QDBusMessage)));
    // The switch may have turned between Qt's reading at the start and now.
    QDBusMessage get = QDBusMessage::createMethodCall(
        QLatin1String(BusService), QLatin1String(BusPath), QLatin1String(PropertiesInterface),
        QStringLiteral("GetAll"));
    get.setArguments({QLatin1String(StatusInterface)});
    session.callWithCallback(get, this, SLOT(switchRead(QDBusMessage)));
    // On from the start: the readers that come later are still to be told.
    if (QAccessible::isActive())
        watchForReaders();
}

void ScreenReaderSwitch::switchChanged(const QDBusMessage& signal)
{
    // PropertiesChanged names its interface first.
    const QVariantList arguments = signal.arguments();
    if (!arguments.isEmpty() && arguments.first().toString() == QLatin1String(StatusInterface))
        followSwitch();
}

void ScreenReaderSwitch::switchRead(const QDBusMessage& reply)
{
    // Qt reads the switch again with calls that wait; only when it has changed.
    const QVariantMap values = reply.arguments().isEmpty()
        ? QVariantMap()
        : qdbus_cast<QVariantMap>(reply.arguments().first());
    const bool on = values.value(QStringLiteral("IsEnabled")).toBool()
        || values.value(QStringLiteral("ScreenReaderEnabled")).toBool();
    if (on != QAccessible::isActive())
        followSwitch();
}

void ScreenReaderSwitch::followSwitch()
{
    if (m_qtConnection)
        QMetaObject::invokeMethod(m_qtConnection, "serviceRegistered");
}

void ScreenReaderSwitch::accessibilityActiveChanged(bool active)
{
    // Qt registers the program with the accessibility bus right after it turns on.
    if (active && m_listening)
        QTimer::singleShot(0, this, &ScreenReaderSwitch::listenForReaders);
}

void ScreenReaderSwitch::listenForReaders()
{
    watchForReaders();
    readerListening();
}

void ScreenReaderSwitch::watchForReaders()
{
    if (!m_listeningForReaders) {
        // Connected after Qt's own handler of the same signal, which learns from it which events
        // to send; a report queued from here comes after it.
        m_listeningForReaders
            = QDBusConnection(QLatin1String(AccessibilityConnection))
                  .connect(QString(), QLatin1String(RegistryPath), QLatin1String(RegistryInterface),
                           QStringLiteral("EventListenerRegistered"), this,
                           SLOT(readerListening()));
    }
}

void ScreenReaderSwitch::readerListening()
{
    // A reader asks for its events one kind at a time: one report for the whole run of them.
    if (m_reportDue || !QAccessible::isActive())
        return;
    m_reportDue = true;
    QTimer::singleShot(0, this, &ScreenReaderSwitch::reportWhereTheUserIs);
}

void ScreenReaderSwitch::reportWhereTheUserIs()
{
    m_reportDue = false;
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activated(window, active);
    QAccessible::updateAccessibility(&activated);
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    QAccessibleEvent focused(focus, QAccessible::Focus);
    if (const auto* view = qobject_cast<QAbstractItemView*>(focus);
        view && view->currentIndex().isValid())
        focused.setChild(view->currentIndex().row());
    QAccessible::updateAccessibility(&focused);
}
