// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/connection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

namespace platform::wayland {

wl_display* qtDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return nullptr;
    return static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
}

void roundTrip(wl_display* display)
{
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

void settleBeforeExit()
{
    // Qt 6.4's reading thread, told to stop after the main thread has begun a read for it but
    // before it woke to carry it out, ends with that read still begun; Qt's other reading thread
    // then waits for it for ever, and the program hangs in QApplication's destructor with its
    // windows gone and its settings written. A read begun before this round trip has ended when
    // it returns, and the queued call that would begin the next is not delivered once the event
    // loop has stopped.
    if (wl_display* display = qtDisplay())
        roundTrip(display);
}

} // namespace platform::wayland
