# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the whole-process benchmarks (bench/startup, bench/idle, bench/windows): the X session
# they measure in, the folders the programs keep their files in, and the statistics they print.
# shellcheck shell=bash

# bench_session SCRIPT SESSION ARGUMENTS...: runs the calling script again inside the session it
# asked for, unless it already runs in one. SESSION is
#   openbox  a fresh X server (Xvfb) with the openbox window manager (the default)
#   bare     a fresh X server with no window manager
#   here     the current $DISPLAY as it is, a desktop of the user's
# BENCH_CPUS (a taskset list such as "2-5") pins the session and everything in it to those CPUs.
bench_session() {
    local script=$1 session=$2
    shift 2
    [ -n "${TRALUMET_BENCH_SESSION:-}" ] && return 0
    export TRALUMET_BENCH_SESSION=$session
    local pin=()
    [ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")
    case "$session" in
    here)
        [ -n "${DISPLAY:-}" ] || { echo "$script: no \$DISPLAY to measure on" >&2; exit 2; }
        exec "${pin[@]}" "$script" "$@" ;;
    openbox | bare)
        exec "${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$script" "$@" ;;
    *)
        echo "$script: unknown session '$session' (openbox, bare or here)" >&2
        exit 2 ;;
    esac
}

# bench_prepare BUILD_DIR: inside the session, starts its window manager, makes the folders the
# programs use and checks the helpers are built. Sets first_frame, bench_scratch, bench_runtime.
bench_prepare() {
    local build_dir=$1
    first_frame=$build_dir/bench/first_frame
    [ -x "$first_frame" ] || { echo "bench: $first_frame is not built" >&2; exit 2; }
    bench_wm_pid=
    if [ "$TRALUMET_BENCH_SESSION" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        bench_wm_pid=$!
        "$first_frame" --wait-wm || { echo "bench: openbox did not start" >&2; exit 1; }
        # It names itself a moment before it frames new windows.
        sleep 0.3
    fi
    # The runtime folder (lock, socket) on a tmpfs as in a desktop session; the settings folder on
    # the disk, as a home folder is.
    local tmpfs=/dev/shm
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] &&
        [ "$(stat -f -c %T "$XDG_RUNTIME_DIR")" = tmpfs ] && tmpfs=$XDG_RUNTIME_DIR
    bench_scratch=$(mktemp -d)
    bench_runtime=$(mktemp -d "$tmpfs/tralumet-bench.XXXXXX")
    chmod 700 "$bench_runtime"
    trap bench_cleanup EXIT
    export XDG_CONFIG_HOME=$bench_scratch/config XDG_RUNTIME_DIR=$bench_runtime
    mkdir -p "$XDG_CONFIG_HOME"
    unset QT_QPA_PLATFORM
}

bench_cleanup() {
    [ -n "$bench_wm_pid" ] && kill "$bench_wm_pid" 2>/dev/null && wait "$bench_wm_pid" 2>/dev/null
    rm -rf "$bench_scratch" "$bench_runtime"
}

bench_describe() {
    case "$TRALUMET_BENCH_SESSION" in
    openbox) echo "session: Xvfb with openbox" ;;
    bare) echo "session: Xvfb with no window manager" ;;
    here) echo "session: the desktop on $DISPLAY" ;;
    esac
}

# bench_stats FILE COLUMN [SCALE]: the median and quartiles (the medians of the lower and upper
# halves) of one column, divided by SCALE.
bench_stats() {
    cut -d' ' -f"$2" "$1" | sort -g | awk -v scale="${3:-1}" '
        function med(lo, hi,   n) { n = hi - lo + 1
            return (n % 2) ? v[lo + (n - 1) / 2] : (v[lo + n / 2 - 1] + v[lo + n / 2]) / 2 }
        { v[NR] = $1 / scale }
        END { h = int(NR / 2)
              printf "%.2f %.2f %.2f\n", med(1, NR), med(1, h), med(NR - h + 1, NR) }'
}

bench_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# bench_row LABEL FILE COLUMN [SCALE]: one line of a table, median Q1 Q3; sets row_median.
bench_row() {
    local median q1 q3
    read -r median q1 q3 < <(bench_stats "$2" "$3" "${4:-1}")
    printf "%-${bench_width:-26}s %9s %9s %9s\n" "$1" "$median" "$q1" "$q3"
    row_median=$median
}
