# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the real-window tests: a private X server with a window manager, the program, and ways to look at and
# drive its windows as a user would. Source it; it cleans up on exit.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../bench/waiting.sh"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "${TMPDIR:-/tmp}/x11-failure-$$.png" 2>/dev/null &&
        echo "screenshot: ${TMPDIR:-/tmp}/x11-failure-$$.png" >&2
    exit 1
}

x11_pids=()
# A process a test stopped (SIGSTOP) is continued first: a stopped process keeps SIGTERM pending and would not end.
cleanup() {
    for pid in "${x11_pids[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts a session bus of the test's own, as every desktop has one, and exports its address: the program's
# accessibility bridge looks it up. With none, libdbus would launch one for the program (dbus-launch --autolaunch,
# where dbus-x11 is installed), which outlives the program. The bus ends with the test; the services it starts (the
# accessibility bus) keep their sockets in a directory of the test's and read no desktop settings.
start_session_bus() {
    local dir
    dir=$(mktemp -d)
    XDG_RUNTIME_DIR=$dir GSETTINGS_BACKEND=memory \
        dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$dir/address" 4>"$dir/pid" ||
        fail "the session bus did not start"
    x11_pids+=("$(cat "$dir/pid")")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$dir/address")
    export DBUS_SESSION_BUS_ADDRESS
    rm -f "$dir/address" "$dir/pid"
}

# Starts the session bus, then Xvfb on a free display and openbox on it. On a loaded machine openbox can be slow to
# come up, or can lose the race for the new display and exit: it gets time, and another start if it ended.
start_desktop() {
    local width=${1:-1280} height=${2:-1024}
    start_session_bus
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    x11_pids+=($!)
    local number
    read -r -t 30 number <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$number"
    local wm_log attempt wm_pid
    wm_log=$(mktemp)
    for attempt in 1 2 3; do
        openbox --sm-disable >>"$wm_log" 2>&1 &
        wm_pid=$!
        x11_pids+=("$wm_pid")
        wait_for 30 bash -c "window_manager_running || ! kill -0 $wm_pid 2>/dev/null" || break
        window_manager_running && break
    done
    window_manager_running || fail "openbox did not start: $(tail -n 5 "$wm_log")"
}
export -f window_manager_running

# Starts the accessibility bus on the session bus, as a desktop session has it: asking for its address starts its
# launcher. A program started with accessible=1 (start_program) then offers its tree to screen readers and tests.
start_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start"
}

# Starts the program on the desktop's session bus, its environment changed by env's arguments if any
# (NAME=VALUE, -u NAME); its pid is in $app_pid, its standard error in $program_err. With accessible=1 set, it offers
# its accessibility tree (the variable says a screen reader runs, without a desktop's settings), which
# choose_menu_item reads.
program_err=${TMPDIR:-/tmp}/program-$$.err
accessible=0
start_program() {
    local reader=()
    [ "$accessible" = 1 ] && reader=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=xcb env "${reader[@]}" "$@" "$PROGRAM" >/dev/null 2>"$program_err" &
    app_pid=$!
    x11_pids+=("$app_pid")
}

# The ids of the program's top-level windows whose title matches a pattern (an extended regular expression for
# xdotool), with any further xdotool search options before it. A window that goes while xdotool looks at it makes it
# report BadWindow: it looks again. Any other error (a bad pattern, a lost display) fails the test rather than
# matching nothing.
search_windows() {
    local ids status attempt
    for attempt in 1 2 3 4 5; do
        status=0
        ids=$(xdotool search --all --pid "$app_pid" "$@" 2>&1) || status=$?
        grep -q BadWindow <<<"$ids" || break
    done
    # xdotool exits 1 when nothing matches.
    [ $status -le 1 ] && ! grep -qv '^[0-9]*$' <<<"$ids" || fail "xdotool search $*: $ids"
    [ -z "$ids" ] || echo "$ids"
}

# The ids of the program's visible top-level windows whose title matches a pattern.
windows_named() {
    search_windows --onlyvisible --name "$1"
}

# The program's detail windows that exist now, mapped or not: the windows titled by an element (" Άργυρος    (Ag)")
# or by an undiscovered place, but for the table and the information window, whose titles hold a "(" too.
detail_windows() {
    local id ids
    ids=$(search_windows --name '\(|Δεν έχει') || exit 1
    for id in $ids; do
        [ "$id" = "${MAIN:-}" ] && continue
        grep -q 'Πληροφορίες για το πρόγραμμα' <<<"$(xdotool getwindowname "$id" 2>/dev/null)" && continue
        echo "$id"
    done
}

# The ids read from standard input whose windows show on the screen (mapped).
viewable() {
    local id
    while read -r id; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
    done
    true
}

info_windows() {
    search_windows --name 'Πληροφορίες για το πρόγραμμα'
}

# Waits until exactly one visible window matches; prints its id.
window_named() {
    local pattern=$1 ids=""
    wait_for 10 bash -c "[ \"\$(xdotool search --all --onlyvisible --pid $app_pid --name '$pattern' 2>/dev/null | wc -l)\" = 1 ]" ||
        fail "no single window titled like '$pattern' (found: $(windows_named "$pattern" | wc -l))"
    windows_named "$pattern"
}

window_title() {
    xdotool getwindowname "$1"
}

# Client area of a window on the screen: sets X, Y, WIDTH, HEIGHT.
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Outer top-left corner of a window's frame: "left top".
frame_top_left() {
    client_geometry "$1"
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left _ top _ <<<"$extents"
    echo "$((X - left)) $((Y - top))"
}

is_maximized() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    grep -q 'MAXIMIZED_VERT' <<<"$state" && grep -q 'MAXIMIZED_HORZ' <<<"$state"
}

# The colour of one screen pixel as rrggbb.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# Clicks at a point of a window's client area.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Asks the window manager to close the window with this id, as its close box does (_NET_CLOSE_WINDOW); fails if
# there is no such window.
close_window() {
    xwininfo -id "$1" >/dev/null 2>&1 || fail "there is no window $1 to close"
    wmctrl -i -c "$1" || fail "wmctrl could not ask to close window $1"
}

# Whether window A stands in front of window B, in the window manager's stacking order.
in_front_of() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local a b i=0 pos_a=-1 pos_b=-1 id
    a=$(printf '0x%x' "$1")
    b=$(printf '0x%x' "$2")
    for id in $order; do
        [ "$id" = "$a" ] && pos_a=$i
        [ "$id" = "$b" ] && pos_b=$i
        i=$((i + 1))
    done
    [ "$pos_a" -gt "$pos_b" ] && [ "$pos_b" -ge 0 ]
}

program_running() {
    kill -0 "$app_pid" 2>/dev/null
}

program_ended() {
    ! program_running
}

# Where each control of the three windows stands, from the program's own design tables (tools/dump_controls):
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
    # On the screen, at the program's whole-number scale.
    local scale=${QT_SCALE_FACTOR:-1}
    CL=$((CL * scale)) CT=$((CT * scale)) CW=$((CW * scale)) CH=$((CH * scale))
}

# Clicks the centre of a control of a window (by its X id).
click_control() {
    control_rect "$2" "$3"
    click_in "$1" $((CL + CW / 2)) $((CT + CH / 2))
}

# Finds the periodic table's grid on the screen from hydrogen's yellow face, looking down the middle of its column:
# sets GRID_X, GRID_Y, the screen point of the main window's client area below the menu bar.
hydrogen_face_offset() {
    client_geometry "$1"
    control_rect Form1 Command1
    import -window root -crop "1x$((CT + CH + 200))+$((X + CL + CW / 2))+$Y" -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' '/#FFFF00/ && !found { print $2; found = 1 }'
}

find_grid() {
    local offset
    offset=$(hydrogen_face_offset "$1")
    [ -n "$offset" ] || fail "hydrogen's button is not on the screen"
    client_geometry "$1"
    control_rect Form1 Command1
    # The face colour starts one pixel (at the program's scale) inside hydrogen's top edge.
    GRID_X=$X
    GRID_Y=$((Y + offset - ${QT_SCALE_FACTOR:-1} - CT))
}

# The screen point at the centre of element n's button: sets PX, PY.
element_point() {
    control_rect Form1 "Command$1"
    PX=$((GRID_X + CL + CW / 2))
    PY=$((GRID_Y + CT + CH / 2))
}

click_element() {
    element_point "$1"
    xdotool mousemove "$PX" "$PY" click 1
}

# The program's visible pop-up window (a drop-down menu or a tooltip: the windows the window manager does not frame),
# if one shows.
popup_window() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '.*' 2>/dev/null); do
        if grep -q 'Override Redirect State: yes' <<<"$(xwininfo -id "$id" 2>/dev/null)"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Whether the pop-up that shows is the tip of element n: it stands just below and right of the button's middle,
# where the pointer's tip would stand.
tip_of() {
    local popup
    popup=$(popup_window) || return 1
    client_geometry "$popup"
    element_point "$1"
    [ $((X - PX)) -ge 0 ] && [ $((X - PX)) -le 4 ] && [ $((Y - PY)) -ge 14 ] && [ $((Y - PY)) -le 18 ]
}

# Whether the table stands in front of every other window of the program that shows.
table_in_front() {
    local id
    for id in $(windows_named '.'); do
        [ "$id" = "$MAIN" ] || ! in_front_of "$id" "$MAIN" || return 1
    done
}

# The screen rectangle of a control the program names over AT-SPI (a menu's title, then an item): sets X, Y, WIDTH,
# HEIGHT in the screen's pixels. The program must run with accessible=1.
accessible_extents() {
    [ "$accessible" = 1 ] || fail "the program was started without its accessibility tree, which names the menus"
    local rect
    rect=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" extents "$app_pid" "$@") ||
        fail "the program shows no '$*'"
    read -r X Y WIDTH HEIGHT <<<"$rect"
    # Qt gives AT-SPI device-independent pixels; the screen has the program's whole-number scale.
    local scale=${QT_SCALE_FACTOR:-1}
    X=$((X * scale)) Y=$((Y * scale)) WIDTH=$((WIDTH * scale)) HEIGHT=$((HEIGHT * scale))
}

# Chooses an item of the table's menu bar with the mouse, as a user does: brings the table in front of the program's
# other windows (they may cover the menu bar), clicks the menu's title, then the item, each found by its name.
choose_menu_item() {
    local title=$1 item=$2
    client_geometry "$MAIN"
    click_in "$MAIN" $((WIDTH - 20)) $((HEIGHT - 20))
    wait_for 5 table_in_front || fail "a click on the table did not bring it in front to choose '$title › $item'"
    accessible_extents "$title"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    accessible_extents "$title" "$item"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
}

# Chooses a menu item from the keyboard, for a program started without its accessibility tree: brings the table in
# front and active, presses F10, which opens the File menu with no item lit, then the keys given (Up lights Exit, the
# last item; Right moves to the Help menu and lights its first item; Return chooses).
choose_with_keys() {
    xdotool windowactivate --sync "$MAIN" || fail "the table could not be activated"
    wait_for 5 table_in_front || fail "the table did not come in front"
    wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "the table did not take the keyboard"
    xdotool key F10
    wait_for 5 popup_window >/dev/null || fail "F10 did not open the File menu"
    xdotool key "$@"
}

# Starts the program, with its accessibility tree, which names the menus, and waits for its maximized main window;
# sets MAIN and the grid origin.
start_on_periodic_table() {
    start_desktop
    start_accessibility_bus
    accessible=1
    start_program
    wait_for_periodic_table
}

# Waits for the program's main window, maximized with its buttons showing; sets MAIN and the grid origin. A message
# prefix, if given, says which start failed.
wait_for_periodic_table() {
    local what=${1:+$1: }
    MAIN=$(window_named 'ΠΕΡΙΟΔΙΚΟΣ')
    wait_for 10 is_maximized "$MAIN" || fail "${what}the periodic table did not open maximized"
    wait_for 10 grid_shown "$MAIN" || fail "${what}the periodic table's buttons did not show"
    find_grid "$MAIN"
}

# Whether hydrogen's yellow shows near the top-left of a window's client area.
grid_shown() {
    [ -n "$(hydrogen_face_offset "$1")" ]
}

# Saves a screenshot of the whole screen to a file.
screenshot() {
    import -window root "$1"
}

# The colour of one pixel of a saved screenshot, as rrggbb.
pixel_of() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# Whether a region (w h x y) of a saved screenshot holds a colour (rrggbb) anywhere.
region_holds_colour() {
    local colours
    colours=$(convert "$1" -crop "${2}x${3}+${4}+${5}" -depth 8 -format %c histogram:info:- | tr 'A-F' 'a-f')
    grep -q "#$6" <<<"$colours"
}
