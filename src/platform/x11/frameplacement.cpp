// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/frameplacement.h"

#include "platform/x11/displayserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

FramePlacement::FramePlacement(QWidget* window, QPoint frameTopLeft)
    : QObject(window), m_window(window), m_requested(frameTopLeft), m_placedFrame(frameTopLeft)
{
    m_x11 = QGuiApplication::platformName() == QLatin1String("xcb") && x11Connection();
    if (!placeIsReported())
        return;
    // Until the frame is known the client area goes where the frame should.
    m_window->move(frameTopLeft);
    if (!m_x11)
        return;
    xcb_connection_t* connection = x11Connection();
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (reply)
        m_extentsAtom = reply->atom;
    std::free(reply);
    m_window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FramePlacement::~FramePlacement()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FramePlacement::placeIsReported()
{
    // XWayland shows an X11 window where the compositor chooses and reads back a place of its
    // own, so through XWayland a window's place is not the one on the screen either.
    const DisplayServer server = displayServer();
    return server != DisplayServer::Wayland && server != DisplayServer::XWayland;
}

std::optional<QMargins> FramePlacement::frameExtents() const
{
    xcb_connection_t* connection = m_x11 ? x11Connection() : nullptr;
    if (!connection || !m_extentsAtom || !m_window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, m_extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom, in the screen's pixels.
        const auto* e = static_cast<const quint32*>(xcb_get_property_value(reply));
        const qreal ratio = m_window->devicePixelRatioF();
        extents = QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio),
                           qRound(e[3] / ratio));
    }
    std::free(reply);
    return extents;
}

std::optional<QPoint> FramePlacement::frameTopLeft() const
{
    if (!placeIsReported())
        return std::nullopt;
    if (!m_x11)
        return m_window->pos();
    // Qt's own idea of the frame may lag behind the window manager's; the client area's place
    // and the announced extents are what the screen shows.
    const QMargins extents = m_placed ? m_extents : frameExtents().value_or(QMargins());
    return m_window->geometry().topLeft() - QPoint(extents.left(), extents.top());
}

void FramePlacement::placeFrame()
{
    if (m_placed || !m_window->isVisible())
        return;
    const std::optional<QMargins> extents = frameExtents();
    if (!extents)
        return;
    m_placed = true;
    m_extents = *extents;
    // Asked of the window manager directly, so that its answer can be told from the notes on
    // the window's place it sent before.
    const qreal ratio = m_window->devicePixelRatioF();
    const QPoint client = m_requested + QPoint(extents->left(), extents->top());
    const uint32_t place[]
        = {uint32_t(qRound(client.x() * ratio)), uint32_t(qRound(client.y() * ratio))};
    xcb_connection_t* connection = x11Connection();
    const xcb_void_cookie_t request
        = xcb_configure_window(connection, static_cast<xcb_window_t>(m_window->winId()),
                               XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection);
    m_answerSequence = request.sequence;
    m_awaitingAnswer = true;
}

void FramePlacement::takeAnswer(const xcb_configure_notify_event_t& notify)
{
    // A window manager that keeps the window elsewhere (on the screen, say) answers with the
    // place it chose: that is where the unmoved window stays.
    m_awaitingAnswer = false;
    QPoint client(notify.x, notify.y);
    if (!(notify.response_type & 0x80)) {
        // A real notice gives the place in the frame; the root's coordinates are asked for.
        xcb_connection_t* connection = x11Connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, notify.window, screen->root, 0, 0),
            nullptr);
        if (!reply)
            return;
        client = QPoint(reply->dst_x, reply->dst_y);
        std::free(reply);
    }
    const qreal ratio = m_window->devicePixelRatioF();
    m_placedFrame = QPoint(qRound(client.x() / ratio), qRound(client.y() / ratio))
        - QPoint(m_extents.left(), m_extents.top());
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show)
        placeFrame();
    return false;
}

bool FramePlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if ((m_placed && !m_awaitingAnswer) || eventType != "xcb_generic_event_t"
        || !m_window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY && !m_placed) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom == m_extentsAtom && notify->window == window)
            QMetaObject::invokeMethod(this, &FramePlacement::placeFrame, Qt::QueuedConnection);
    } else if (type == XCB_CONFIGURE_NOTIFY && m_awaitingAnswer) {
        // Events carry the number of the last request the server had taken from us.
        const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const auto since = static_cast<int16_t>(uint16_t(notify->sequence - m_answerSequence));
        if (notify->window == window && since >= 0)
            takeAnswer(*notify);
    }
    return false;
}

} // namespace platform
