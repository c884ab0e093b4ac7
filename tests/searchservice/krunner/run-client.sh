#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the KRunner client (Qt 5 and KDE Frameworks 5, a project of its own, so that nothing of
# the product's build meets Qt 5), installs the product's build
# into a scratch prefix, and runs the client on a session bus of its own that finds the installed
# service file, as a desktop's bus does. Without the runner library the test is skipped (77)
# with its reason.
#   run-client.sh BUILD_DIR
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
client_dir=$build_dir/krunner-client
mkdir -p "$client_dir/source"
cat >"$client_dir/source/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(TralumetKRunnerClient LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(KF5I18n REQUIRED)
find_package(KF5Runner REQUIRED)
add_executable(krunner_client $here/krunner_client.cpp)
target_link_libraries(krunner_client PRIVATE KF5::Runner)
END
if ! cmake -S "$client_dir/source" -B "$client_dir" -G Ninja >"$client_dir.log" 2>&1; then
    echo "skipped: the KDE Frameworks runner library is not installed (package libkf5runner-dev):"
    grep -m 3 -i "could not find\|not found" "$client_dir.log" || true
    exit 77
fi
cmake --build "$client_dir" >>"$client_dir.log" 2>&1 || { cat "$client_dir.log"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
mkdir -p "$scratch/home"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local
export XDG_DATA_DIRS=$scratch/prefix/share:/usr/share LC_ALL=C.UTF-8
unset LANGUAGE DBUS_SESSION_BUS_ADDRESS
# The service the bus starts keeps the bus's output open until its idle end: the output goes to a
# file, so that the test's own ends with the client.
status=0
dbus-run-session -- "$client_dir/krunner_client" \
    "12 in to cm" "30.48 Centimeters|12 Inches" -- \
    "12 Zoll in Zentimeter" "30.48 Centimeters|12 Inches" -- \
    "1 t to t" ".9072 Metric Tons|1 Tons" "1.102 Tons|1 Metric Tons" -- \
    "12 ft to in" -- >"$scratch/client.log" 2>&1 || status=$?
grep -v "fd limit" "$scratch/client.log" || true
exit "$status"
