# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Wayland tests on weston: a private session with the compositor run headless, and the program on it as
# a native Wayland client. Source it; it ends everything it started on exit.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waiting.sh"

wayland_pids=()
wayland_dir=$(mktemp -d) # the session's XDG_RUNTIME_DIR, 0700: the compositor's and PipeWire's sockets
program_err=$wayland_dir/program.err

fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$program_err" ] || echo "the program's standard error: $(tail -n 5 "$program_err")" >&2
    exit 1
}

# The last started ends first: the program, then the compositor, then what it uses. A process a test stopped is
# continued, so that it can end; one that does not end within 10 s is killed. The session bus goes last, with the
# services it started (the accessibility bus).
cleanup() {
    local i pid
    for ((i = ${#wayland_pids[@]} - 1; i >= 0; i--)); do
        pid=${wayland_pids[i]}
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        wait_for 10 process_ended "$pid" || { kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    wait 2>/dev/null || true
    [ -z "${bus_pid:-}" ] || kill "$bus_pid" 2>/dev/null || true
    rm -rf "$wayland_dir"
}
trap cleanup EXIT

# Whether a child of the test has ended (a stopped one has not).
process_ended() {
    ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1")" = Z ]
}

# The session bus of the test's own, in the session's runtime directory, where the services it starts keep their
# sockets; they read no desktop settings.
start_session_bus() {
    export XDG_RUNTIME_DIR=$wayland_dir GSETTINGS_BACKEND=memory
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$wayland_dir/address" 4>"$wayland_dir/pid" ||
        fail "the session bus did not start"
    bus_pid=$(cat "$wayland_dir/pid")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$wayland_dir/address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts a daemon of the session with its output in the runtime directory; its pid is in $started.
start_daemon() {
    local name=$1
    shift
    "$@" >"$wayland_dir/$name.log" 2>&1 &
    started=$!
    wayland_pids+=("$started")
}

# Why a daemon did not come up: it ended, or it is still starting.
daemon_failure() {
    local name=$1 pid=$2
    kill -0 "$pid" 2>/dev/null && echo "$name did not come up in time" || echo "$name ended"
    tail -n 5 "$wayland_dir/$name.log"
}

# The session bus and weston, headless, on a display of its own, with the accessibility bus: a compositor that offers
# no window activation, and no input to send; the tests there act through the accessibility tree.
start_weston() {
    unset DISPLAY WAYLAND_DISPLAY
    start_session_bus
    WAYLAND_DISPLAY=periodic-weston
    start_daemon weston weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0
    local weston_pid=$started
    wait_for 20 test -S "$wayland_dir/$WAYLAND_DISPLAY" || fail "$(daemon_failure weston "$weston_pid")"
    export WAYLAND_DISPLAY
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start"
}

# Starts the program as a native Wayland client on the session's compositor, offering its accessibility tree; its pid
# is in $app_pid, its standard error in $program_err. In a sanitizer build LeakSanitizer is told of the activation
# tokens that Qt's Wayland plugin leaves behind (tests/sanitizers/wayland.supp), which it can name only from fully
# unwound stacks; the variables mean nothing to a build without the sanitizers.
start_program() {
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sanitizers" && pwd)/wayland.supp" \
        "$PROGRAM" >/dev/null 2>"$program_err" &
    app_pid=$!
    wayland_pids+=("$app_pid")
}

program_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}
