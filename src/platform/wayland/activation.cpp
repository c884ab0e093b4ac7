// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/activation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <cstring>
#include <functional>
#include <wayland-client.h>
#include <xdg-activation-v1-client.h>

namespace platform::wayland {

namespace {

// Qt's own connection, when the program runs natively on Wayland.
QPlatformNativeInterface* nativeWayland()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

struct TokenRequest
{
    xdg_activation_v1* activation = nullptr;
    QByteArray token;
};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/)
{
    auto* request = static_cast<TokenRequest*>(data);
    if (!request->activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        request->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

void onGlobalRemoved(void*, wl_registry*, uint32_t) { }

const wl_registry_listener registryListener {onGlobal, onGlobalRemoved};

void onTokenDone(void* data, xdg_activation_token_v1*, const char* token)
{
    static_cast<TokenRequest*>(data)->token = token;
}

const xdg_activation_token_v1_listener tokenListener {onTokenDone};

QByteArray compositorToken(QWindow* window)
{
    QPlatformNativeInterface* native = nativeWayland();
    if (!native || !window)
        return {};
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    // The serial of the last key press or click Qt received: the user's answer.
    const auto serial
        = uint32_t(reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    if (!display || !surface)
        return {};

    // On a queue of its own, so that neither Qt's handlers nor its thread see these events, and
    // the answers are awaited here.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    TokenRequest request;
    wl_registry_add_listener(registry, &registryListener, &request);
    wl_display_roundtrip_queue(display, queue);
    if (request.activation) {
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(request.activation);
        xdg_activation_token_v1_add_listener(token, &tokenListener, &request);
        if (seat && serial != 0)
            xdg_activation_token_v1_set_serial(token, serial, seat);
        xdg_activation_token_v1_set_surface(token, surface);
        xdg_activation_token_v1_commit(token);
        // The compositor answers a commit before the round trip's end; a second one leaves
        // room for one that answers a moment later, and no more: a compositor that keeps the
        // token to itself gets the request without one.
        for (int trip = 0; trip < 2 && request.token.isEmpty(); ++trip) {
            if (wl_display_roundtrip_queue(display, queue) < 0)
                break;
        }
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(request.activation);
    }
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return request.token;
}

// Runs `request` (an activation) with `token` where Qt's Wayland plugin takes it from, then waits
// for a round trip of its own: when it ends, the compositor has acted on the activation, before
// the window the token was made on can lose the focus.
void withToken(const QByteArray& token, const std::function<void()>& request)
{
    QPlatformNativeInterface* native = nativeWayland();
    if (native && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    request();
    // Not left for a program this one starts later.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    if (!native)
        return;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (!display)
        return;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    bool done = false;
    wl_callback* callback = wl_display_sync(wrapper);
    static const wl_callback_listener syncListener {[](void* data, wl_callback*, uint32_t) {
        *static_cast<bool*>(data) = true;
    }};
    wl_callback_add_listener(callback, &syncListener, &done);
    while (!done && wl_display_dispatch_queue(display, queue) >= 0) { }
    wl_callback_destroy(callback);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
}

} // namespace

QByteArray activationToken(QWidget* window)
{
    // A token made from the user's answer is fresh; the one this program was started with may
    // have gone to its own first window already.
    QByteArray token = compositorToken(window ? window->windowHandle() : nullptr);
    return token.isEmpty() ? qgetenv("XDG_ACTIVATION_TOKEN") : token;
}

void activate(QWidget* window, const QByteArray& token)
{
    withToken(token, [window] {
        window->raise();
        window->activateWindow();
    });
}

// Sees each press of a mouse button before Qt, which drops the ones on a blocked window unseen.
class ModalRecall::Watcher : public QWindowSystemEventHandler
{
public:
    explicit Watcher(ModalRecall& recall) : m_recall(recall)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~Watcher() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Mouse) {
            auto* mouse = static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(event);
            if (mouse->buttonType == QEvent::MouseButtonPress)
                m_recall.turnedTo(mouse->window);
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    ModalRecall& m_recall;
};

ModalRecall::ModalRecall(QObject* parent) : QObject(parent)
{
    if (!nativeWayland())
        return;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalRecall::turnedTo);
    m_watcher = std::make_unique<Watcher>(*this);
}

ModalRecall::~ModalRecall() = default;

void ModalRecall::turnedTo(QWindow* window)
{
    QWindow* modal = nullptr;
    if (!window || !QGuiApplicationPrivate::instance()->isWindowBlocked(window, &modal) || !modal)
        return;
    // The token while the blocked window has the focus and the last input is the user's turn to
    // it; the activation once Qt is done with the event.
    const QByteArray token = compositorToken(window);
    QMetaObject::invokeMethod(
        this,
        [modal = QPointer<QWindow>(modal), token] {
            if (modal && modal->isVisible()) {
                withToken(token, [&] {
                    modal->raise();
                    modal->requestActivate();
                });
            }
        },
        Qt::QueuedConnection);
}

} // namespace platform::wayland
