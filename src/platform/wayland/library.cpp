// SPDX-License-Identifier: GPL-3.0-or-later
// The part of libwayland-client this folder calls, reached at run time. Natively on Wayland Qt's
// platform plugin has loaded the library before any of it is called; elsewhere nothing here runs,
// and a start on X11 loads neither the library nor the two it needs. Each function stands in for
// the library's own of the same name (declared by its headers, which the generated protocol
// code calls), and hands the call on to it.
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>

#pragma GCC visibility push(hidden)
#include <wayland-client-protocol.h>
#include <xdg-activation-v1-client.h>

namespace {

void* library()
{
    // Only as already loaded: off Wayland it is not, and there is nothing to call.
    static void* const handle
        = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    return handle;
}

// The library's function `name`, of the type of this folder's stand-in for it; null where the
// library is not loaded.
template<typename Function> Function* real(const char* name)
{
    void* const handle = library();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

#define TRALUMET_REAL(name) static auto* const function = real<decltype(name)>(#name)

// The interfaces whose requests the program sends, by name: a proxy tells its interface's name,
// and the request's signature says what its arguments are.
const wl_interface* interfaceNamed(const char* name)
{
    for (const wl_interface* known :
         {&wl_display_interface, &wl_registry_interface, &xdg_activation_v1_interface,
          &xdg_activation_token_v1_interface}) {
        if (std::strcmp(known->name, name) == 0)
            return known;
    }
    return nullptr;
}

// As many as a message of the protocol carries at most.
constexpr int MaxArguments = 20;

} // namespace

extern "C" {

wl_event_queue* wl_display_create_queue(wl_display* display)
{
    TRALUMET_REAL(wl_display_create_queue);
    return function ? function(display) : nullptr;
}

int wl_display_dispatch_queue(wl_display* display, wl_event_queue* queue)
{
    TRALUMET_REAL(wl_display_dispatch_queue);
    return function ? function(display, queue) : -1;
}

int wl_display_roundtrip_queue(wl_display* display, wl_event_queue* queue)
{
    TRALUMET_REAL(wl_display_roundtrip_queue);
    return function ? function(display, queue) : -1;
}

void wl_event_queue_destroy(wl_event_queue* queue)
{
    TRALUMET_REAL(wl_event_queue_destroy);
    if (function)
        function(queue);
}

void* wl_proxy_create_wrapper(void* proxy)
{
    TRALUMET_REAL(wl_proxy_create_wrapper);
    return function ? function(proxy) : nullptr;
}

void wl_proxy_wrapper_destroy(void* wrapper)
{
    TRALUMET_REAL(wl_proxy_wrapper_destroy);
    if (function)
        function(wrapper);
}

void wl_proxy_set_queue(wl_proxy* proxy, wl_event_queue* queue)
{
    TRALUMET_REAL(wl_proxy_set_queue);
    if (function)
        function(proxy, queue);
}

int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data)
{
    TRALUMET_REAL(wl_proxy_add_listener);
    return function ? function(proxy, implementation, data) : -1;
}

uint32_t wl_proxy_get_version(wl_proxy* proxy)
{
    TRALUMET_REAL(wl_proxy_get_version);
    return function ? function(proxy) : 0;
}

void wl_proxy_destroy(wl_proxy* proxy)
{
    TRALUMET_REAL(wl_proxy_destroy);
    if (function)
        function(proxy);
}

// The requests' own form takes the arguments as the request's signature lists them; the library
// reads them into an array, as this does for the array form it also offers.
wl_proxy* wl_proxy_marshal_flags(wl_proxy* proxy, uint32_t opcode, const wl_interface* interface,
                                 uint32_t version, uint32_t flags, ...)
{
    TRALUMET_REAL(wl_proxy_marshal_array_flags);
    static auto* const nameOf = real<decltype(wl_proxy_get_class)>("wl_proxy_get_class");
    const wl_interface* own = function && nameOf ? interfaceNamed(nameOf(proxy)) : nullptr;
    if (!own || opcode >= uint32_t(own->method_count))
        return nullptr;
    wl_argument arguments[MaxArguments] = {};
    int count = 0;
    va_list list;
    va_start(list, flags);
    for (const char* type = own->methods[opcode].signature; *type && count < MaxArguments; ++type) {
        switch (*type) {
        case 'i':
        case 'h':
            arguments[count++].i = va_arg(list, int32_t);
            break;
        case 'u':
            arguments[count++].u = va_arg(list, uint32_t);
            break;
        case 'f':
            arguments[count++].f = va_arg(list, wl_fixed_t);
            break;
        case 's':
            arguments[count++].s = va_arg(list, const char*);
            break;
        case 'o':
        case 'n':
            arguments[count++].o = va_arg(list, wl_object*);
            break;
        case 'a':
            arguments[count++].a = va_arg(list, wl_array*);
            break;
        default:
            // The version the message came in, or "may be null".
            break;
        }
    }
    va_end(list);
    return function(proxy, opcode, interface, version, flags, arguments);
}

} // extern "C"

#pragma GCC visibility pop
