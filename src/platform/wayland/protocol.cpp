// SPDX-License-Identifier: GPL-3.0-or-later
// The xdg-activation interface tables, which wayland-scanner writes in C: after the header's
// declarations they keep their external linkage when compiled as C++.
#include <xdg-activation-v1-client.h>

#include <xdg-activation-v1-code.inc>
