#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up half of the benchmark on Wayland, called by bench/run.sh: the program and the baseline, each a native
# Wayland client of a headless mutter with a session bus, started in turn; the probe's milestones to the first paint
# and the first idle, and callgrind's instruction counts to the first idle. No clicks: a Wayland client cannot be told
# where its windows are, and the X11 half times them.
#
#   bench/wayland.sh WORK PROGRAM BASELINE PROBE LAUNCH RUNS CALLGRIND_RUNS
#
# Appends to WORK/wayland-program.times, wayland-baseline.times ("start_paint MS", "start_idle MS") and .count
# ("instructions N", "instructions_millions M"). Exit status 0 when every run reached its first idle.

work=$1 program=$2 baseline=$3 probe=$4 launch=$5 runs=$6 callgrind_runs=$7
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# mutter on a virtual monitor of the X11 half's size, its socket in a runtime folder of the script's. No screen cast
# and no remote control: nothing here looks at the screen or clicks.
unset DISPLAY WAYLAND_DISPLAY
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory WAYLAND_DISPLAY=periodic-bench
pids=()
# The last started ends first: a program, mutter, the session bus.
finish() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap finish EXIT
# A session bus of the script's own; the accessibility bus answers on it, as on a desktop.
mapfile -t bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>>"$work/wayland-dbus.log")
[ ${#bus[@]} = 2 ] || fail "the session bus did not start: $(tail -n 3 "$work/wayland-dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=${bus[0]}
pids+=("${bus[1]}")
mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 --wayland-display "$WAYLAND_DISPLAY" \
    >"$work/wayland-mutter.log" 2>&1 &
mutter_pid=$!
pids+=("$mutter_pid")
# Whether mutter serves its display, or has ended.
mutter_settled() {
    ! kill -0 "$mutter_pid" 2>/dev/null || [ -S "$runtime/$WAYLAND_DISPLAY" ]
}
wait_for 30 mutter_settled || true
kill -0 "$mutter_pid" 2>/dev/null && mutter_settled ||
    fail "mutter did not come up: $(tail -n 5 "$work/wayland-mutter.log")"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility bus did not start"

log_has_idle() {
    grep -q '^idle ' "$1"
}

timed_run() { # kind, program, run number
    local kind=$1 bin=$2 log=$work/wayland-$1-$3.log
    : >"$log"
    BENCH_PROBE_LOG="$log" LD_PRELOAD="$probe" QT_QPA_PLATFORM=wayland "$launch" "$bin" >/dev/null \
        2>>"$work/wayland-stderr.log" &
    local pid=$!
    pids+=("$pid")
    wait_for 20 log_has_idle "$log" || fail "$kind: no first idle within 20 s on Wayland (log $log)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk '
        function ms(t0, t1) { if (!t0 || !t1) missing = 1; return sprintf("%.3f", (t1 - t0) / 1e6) }
        $1 == "exec" { exec = $2 }
        $1 == "painted" && $2 == "main" && !painted { painted = $3 }
        $1 == "idle" { idle = $2 }
        END { print "start_paint", ms(exec, painted); print "start_idle", ms(exec, idle); if (missing) exit 1 }
    ' "$log" >>"$work/wayland-$kind.times" || fail "$kind: a milestone is missing from $log"
}

counted_run() { # kind, program, run number
    local kind=$1 bin=$2 log=$work/wayland-$1-callgrind-$3.log out=$work/wayland-$1-$3.callgrind
    : >"$log"
    BENCH_PROBE_EXIT_AT_IDLE=1 BENCH_PROBE_LOG="$log" LD_PRELOAD="$probe" QT_QPA_PLATFORM=wayland \
        timeout 300 valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" >/dev/null \
        2>>"$work/wayland-valgrind.log" || fail "$kind: valgrind run failed on Wayland (see $work/wayland-valgrind.log)"
    log_has_idle "$log" || fail "$kind: the counted run on Wayland did not reach its first idle"
    local total
    total=$(awk '$1 == "totals:" || $1 == "summary:" { print $2; exit }' "$out")
    [ -n "$total" ] || fail "$kind: no instruction total in $out"
    echo "instructions $total" >>"$work/wayland-$kind.count"
    echo "instructions_millions $(awk -v t="$total" 'BEGIN { printf "%.3f", t / 1e6 }')" >>"$work/wayland-$kind.count"
}

echo "== Wayland: warm-up (not counted)" >&2
timed_run program "$program" 0
timed_run baseline "$baseline" 0
rm -f "$work"/wayland-*.times
for i in $(seq 1 "$runs"); do
    echo "== Wayland: timed run $i of $runs: program, baseline" >&2
    timed_run program "$program" "$i"
    timed_run baseline "$baseline" "$i"
done
for i in $(seq 1 "$callgrind_runs"); do
    echo "== Wayland: instruction count $i of $callgrind_runs: program, baseline (callgrind)" >&2
    counted_run program "$program" "$i"
    counted_run baseline "$baseline" "$i"
done
