// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/modalrecall.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <xcb/xcb.h>

namespace platform {

ModalRecall::ModalRecall(QObject* parent) : QObject(parent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

ModalRecall::~ModalRecall()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ModalRecall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_pending || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    bool turnedTo = type == XCB_BUTTON_PRESS || type == XCB_KEY_PRESS;
    if (type == XCB_FOCUS_IN) {
        // Focus that only follows the pointer is no activation.
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        turnedTo = focus->detail != XCB_NOTIFY_DETAIL_POINTER;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    if (type == XCB_MAP_NOTIFY && modal) {
        // A window the dialog blocks restored by the window manager, which may give it no
        // focus (metacity hands it to the minimised dialog instead). Qt may never report that
        // window's restoring: it reads the window's state late, once the window manager has
        // already changed it back, and then sees no change.
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        turnedTo = map->window == map->event && map->window != modal->effectiveWinId();
    }
    if (turnedTo && modal && modal->isMinimized())
        scheduleRecall();
    return false;
}

bool ModalRecall::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !window->isWindow())
        return false;
    QWidget* owner = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    if (window == modal && modal->isMinimized()) {
        if (owner && owner->isVisible() && !owner->isMinimized())
            owner->showMinimized();
    } else if (window == owner && !owner->isMinimized() && modal->isMinimized()) {
        scheduleRecall();
    }
    return false;
}

void ModalRecall::scheduleRecall()
{
    // Not in the middle of Qt's own handling of the event.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &ModalRecall::recall, Qt::QueuedConnection);
}

void ModalRecall::recall()
{
    m_pending = false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isMinimized())
        return;
    modal->showNormal();
    modal->raise();
    modal->activateWindow();
}

} // namespace platform
