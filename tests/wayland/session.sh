# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Wayland tests: a private session with GNOME's compositor, mutter, run headless on a virtual monitor,
# the program on it as a native Wayland client, and drive.py to click, type and look at the screen as a user would.
# Source it; it ends everything it started on exit.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waiting.sh"

wayland_pids=()
wayland_dir=$(mktemp -d) # the session's XDG_RUNTIME_DIR, 0700: the compositor's and PipeWire's sockets
program_err=$wayland_dir/program.err

fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$program_err" ] || echo "the program's standard error: $(tail -n 5 "$program_err")" >&2
    if [ -n "${DRIVE_PID:-}" ]; then
        local shot=${TMPDIR:-/tmp}/wayland-failure-$$.png
        drive_answer shot "$shot" >/dev/null 2>&1 && echo "screenshot: $shot" >&2
    fi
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

bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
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

# Whether mutter serves its display and its remote-desktop interface, or has ended.
mutter_settled() {
    ! kill -0 "$1" 2>/dev/null ||
        { [ -S "$wayland_dir/$WAYLAND_DISPLAY" ] && bus_name_owned org.gnome.Mutter.RemoteDesktop; }
}

# The session bus, PipeWire (the compositor casts the screen through it: the tests' eyes, and the frame of reference
# for pointer positions), then mutter on a virtual monitor and a display name of its own, and the accessibility bus.
start_desktop() {
    unset DISPLAY WAYLAND_DISPLAY
    start_session_bus
    start_daemon pipewire pipewire
    wait_for 10 test -S "$wayland_dir/pipewire-0" || fail "$(daemon_failure pipewire "$started")"
    # The session manager links the screen cast's stream to drive.py.
    start_daemon wireplumber wireplumber
    WAYLAND_DISPLAY=periodic-wayland
    start_daemon mutter mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 \
        --wayland-display "$WAYLAND_DISPLAY"
    local mutter_pid=$started
    wait_for 30 mutter_settled "$mutter_pid" || true
    kill -0 "$mutter_pid" 2>/dev/null && mutter_settled "$mutter_pid" || fail "$(daemon_failure mutter "$mutter_pid")"
    export WAYLAND_DISPLAY
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start"
    start_driver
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

# drive.py runs beside the test for as long as it lasts: its remote-desktop session ends with its bus connection.
start_driver() {
    coproc DRIVE { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/drive.py" 2>"$wayland_dir/drive.err"; }
    wayland_pids+=("$DRIVE_PID")
    local ready=""
    read -r -t 30 ready <&"${DRIVE[0]}" || true
    if [ "$ready" != "ok ready" ]; then
        DRIVE_PID=
        fail "drive.py did not start: ${ready:-no answer in 30 s} $(tail -n 3 "$wayland_dir/drive.err")"
    fi
}

# One command to drive.py, its arguments separated by tabs; prints its answer, or fails with drive.py's error.
drive_answer() {
    local IFS=$'\t' reply
    echo "$*" >&"${DRIVE[1]}"
    read -r reply <&"${DRIVE[0]}" || { echo "drive.py ended: $(tail -n 3 "$wayland_dir/drive.err")" && return 1; }
    [[ $reply == ok* ]] || { echo "$reply" && return 1; }
    reply=${reply#ok}
    echo "${reply# }"
}

drive() {
    local answer
    answer=$(drive_answer "$@") || fail "drive.py $1: $answer"
    echo "$answer"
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

# "active|inactive width height" of the program's window whose title holds $1, or nothing if there is none.
window_state() {
    local state
    state=$(drive window "$app_pid" "$1")
    [ "$state" = none ] || echo "$state"
}

window_open() {
    [ -n "$(window_state "$1")" ]
}

window_active() {
    [[ $(window_state "$1") == active* ]]
}

# The size of the client area of the window whose title holds $1: sets WIDTH, HEIGHT.
window_size() {
    read -r _ WIDTH HEIGHT <<<"$(window_state "$1")"
    [ -n "$WIDTH" ] || fail "no window titled like '$1'"
}

# Where each control of the windows stands, from the program's own design tables (tools/dump_controls):
# control_rect FORM NAME sets CL, CT, CW, CH, in pixels from the window's client area (for Form1, from the area
# below its menu bar).
declare -A control_rects=()
control_rect() {
    if [ ${#control_rects[@]} -eq 0 ]; then
        local tool=${DUMP_CONTROLS:-$(dirname "$PROGRAM")/../tools/dump_controls} form name rect
        while read -r form name rect; do
            control_rects["$form $name"]=$rect
        done < <("$tool") || fail "cannot run $tool"
    fi
    [ -n "${control_rects["$1 $2"]:-}" ] || fail "no control $2 in $1"
    read -r CL CT CW CH <<<"${control_rects["$1 $2"]}"
}

# A Wayland client does not know where its windows are on the screen: the grid is found from hydrogen's yellow face,
# near the screen's top-left corner where the maximized table begins. Sets GRID_X, GRID_Y, the screen point of the
# table's client area below its menu bar, and TABLE_X, TABLE_Y, that of its client area.
find_grid() {
    control_rect Form1 Command1
    local face
    face=$(drive find ffff00 0 0 $((CL + CW + 20)) $((CT + CH + 100)))
    [ "$face" != none ] || return 1
    # The face colour starts one pixel inside hydrogen's top and left edges.
    read -r GRID_X GRID_Y <<<"$face"
    GRID_X=$((GRID_X - 1 - CL)) GRID_Y=$((GRID_Y - 1 - CT))
    TABLE_X=$GRID_X
    TABLE_Y=$((GRID_Y - $(drive menu_height "$app_pid" ΠΕΡΙΟΔΙΚΟΣ)))
}

# Starts the desktop and the program, and waits for the table with its buttons showing; sets the grid's origin.
start_on_periodic_table() {
    start_desktop
    start_program
    wait_for 20 window_open ΠΕΡΙΟΔΙΚΟΣ || fail "the periodic table did not open"
    wait_for 10 find_grid || fail "hydrogen's button is not on the screen"
    # A click whose pointer enters the program's window with it is lost; a user's pointer comes in before it clicks.
    drive move $((TABLE_X + 1000)) $((TABLE_Y + 700)) >/dev/null
}

click_at() {
    drive click "$1" "$2" >/dev/null
}

click_element() {
    control_rect Form1 "Command$1"
    click_at $((GRID_X + CL + CW / 2)) $((GRID_Y + CT + CH / 2))
}

# An empty part of the table, right of the grid and below the windows the compositor places near the top-left. The
# table takes the keyboard, as a click gives it.
click_table() {
    click_at $((TABLE_X + 1000)) $((TABLE_Y + 700))
    wait_for 5 window_active ΠΕΡΙΟΔΙΚΟΣ || fail "a click on the table did not activate it"
}

# Whether the window with this client size shows in front of the table: its frame whole on the screen, and over its
# client area a colour of its own ($3) and none of the table's green.
in_front() {
    local place x y
    place=$(drive frame "$1" "$2")
    [ "$place" != none ] || return 1
    read -r x y <<<"$place"
    [ "$(drive count "$3" "$x" "$y" "$1" "$2")" -gt 0 ] && [ "$(drive count 00ff7d "$x" "$y" "$1" "$2")" = 0 ]
}

# Chooses an item of the table's menu bar with the mouse, as a user does: clicks the menu's title, then the item, each
# found by its accessible name; the accessibility tree places them in the window, whose client area is at TABLE_X,
# TABLE_Y on the screen.
choose_menu_item() {
    local title=$1 item=$2
    click_in_table "$(drive extents "$app_pid" "$title")" "the table shows no menu '$title'"
    wait_for 5 menu_item_showing "$title" "$item" || fail "the menu '$title' shows no item '$item'"
    # mutter loses a click whose pointer enters the pop-up in the same move now and then: the pointer goes onto the
    # item first, and the click comes once more if the menu still shows afterwards.
    local rect x y width height
    rect=$(drive extents "$app_pid" "$title" "$item")
    [ "$rect" != none ] || fail "the item '$item' went"
    read -r x y width height <<<"$rect"
    drive move $((TABLE_X + x + width / 2)) $((TABLE_Y + y + height / 2)) >/dev/null
    click_in_table "$rect" "the item '$item' went"
    wait_for 2 menu_item_gone "$title" "$item" || click_in_table "$rect" "the item '$item' went"
}

menu_item_gone() {
    ! menu_item_showing "$@"
}

menu_item_showing() {
    [ "$(drive extents "$app_pid" "$@")" != none ]
}

# Clicks the centre of a rectangle ("x y width height") given in the table's coordinates; fails with $2 if there is
# none.
click_in_table() {
    [ "$1" != none ] || fail "$2"
    local x y width height
    read -r x y width height <<<"$1"
    click_at $((TABLE_X + x + width / 2)) $((TABLE_Y + y + height / 2))
}
