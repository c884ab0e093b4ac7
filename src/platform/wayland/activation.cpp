// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/activation.h"

#include "platform/wayland/connection.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>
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

QByteArray compositorToken(QWidget* window)
{
    QPlatformNativeInterface* native = nativeWayland();
    if (!native || !window || !window->windowHandle())
        return {};
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow("surface", window->windowHandle()));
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

} // namespace

QByteArray activationToken(QWidget* window)
{
    // A token made from the user's answer is fresh; the one this program was started with may
    // have gone to its own first window already.
    QByteArray token = compositorToken(window);
    return token.isEmpty() ? qgetenv("XDG_ACTIVATION_TOKEN") : token;
}

void activate(QWidget* window, const QByteArray& token)
{
    QPlatformNativeInterface* native = nativeWayland();
    // Qt's Wayland plugin activates with the token it finds here.
    if (native && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    window->raise();
    window->activateWindow();
    // Not left for a program this one starts later.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // When the round trip ends, the compositor has acted on the request, before the other
    // program's window can lose the focus.
    if (wl_display* display = qtDisplay())
        roundTrip(display);
}

} // namespace platform::wayland
