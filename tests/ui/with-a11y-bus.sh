#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server and session bus that carry an accessibility bus, so
# that Qt's AT-SPI bridge turns accessibility on and its events reach the program's own handler.
# The offscreen platform has no accessibility bridge: there no event is ever delivered.
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing (packages dbus-daemon, xvfb, at-spi2-core)" >&2
        exit 1
    fi
done
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    /usr/libexec/at-spi-bus-launcher &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
    status=$?
    kill "$launcher" 2>/dev/null
    exit "$status"' sh "$@"
