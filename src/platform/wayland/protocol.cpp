// SPDX-License-Identifier: GPL-3.0-or-later
// The interface tables of the core protocol and of xdg-activation, which wayland-scanner writes in
// C: after the headers' declarations they keep their external linkage when compiled as C++.
#include <wayland-client-protocol.h>
#include <xdg-activation-v1-client.h>

#include <wayland-code.inc>
#include <xdg-activation-v1-code.inc>
