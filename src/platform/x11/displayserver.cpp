// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/displayserver.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool hasXWaylandOutput(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_randr_get_screen_resources_current_reply_t* resources
        = xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, screen->root), nullptr);
    if (!resources)
        return false;
    bool xwayland = false;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources);
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources);
    for (int i = 0; i < count && !xwayland; ++i) {
        xcb_randr_get_output_info_reply_t* info = xcb_randr_get_output_info_reply(
            connection,
            xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp),
            nullptr);
        if (!info)
            continue;
        xwayland = isXWaylandOutputName(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info)),
            xcb_randr_get_output_info_name_length(info));
        std::free(info);
    }
    std::free(resources);
    return xwayland;
}

DisplayServer find()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return DisplayServer::Wayland;
    if (platform != QLatin1String("xcb"))
        return DisplayServer::Other;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && hasXWaylandOutput(connection))
        return DisplayServer::XWayland;
    return DisplayServer::X11;
}

} // namespace

bool isXWaylandOutputName(const char* name, int length)
{
    static const char prefix[] = "XWAYLAND";
    const int prefixLength = int(sizeof prefix) - 1;
    return length >= prefixLength && std::memcmp(name, prefix, size_t(prefixLength)) == 0;
}

DisplayServer displayServer()
{
    static const DisplayServer server = find();
    return server;
}

} // namespace platform
