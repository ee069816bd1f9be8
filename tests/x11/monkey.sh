#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A seeded storm of random user events against the real program: clicks anywhere, element buttons, the Help menu,
# Tab, Space, Return, Escape, arrows and typed letters, OK buttons and close boxes, resizing, minimizing and restoring the table. Afterwards
# the program runs, holds at most one detail and one information window, still opens elements rightly, and its
# resident memory has grown by less than 10 MiB.
#
# MONKEY_EVENTS sets the storm's length (default 1000), MONKEY_SEED its seed. CTest gives fixed seeds, so that a red
# run replays exactly: every random draw is made whatever the screen shows at the time; without one (an exploratory run, such as the benchmark's) the seed comes from the clock. The
# seed is printed first, and again with any failure.
source "$(dirname "$0")/session.sh"
PROGRAM=$1
events=${MONKEY_EVENTS:-1000}
seed=${MONKEY_SEED:-$(( $(date +%s%N) % 1000000 ))}
[[ $seed =~ ^[0-9]+$ ]] || { echo "FAIL: MONKEY_SEED '$seed' is not a number: the storm would not replay" >&2; exit 1; }
[[ $events =~ ^[0-9]+$ ]] || { echo "FAIL: MONKEY_EVENTS '$events' is not a number" >&2; exit 1; }
RANDOM=$seed
echo "monkey: $events events, seed $seed"

last_event="none yet"
monkey_fail() {
    fail "$* (last event: $last_event; replay with MONKEY_SEED=$seed MONKEY_EVENTS=$events)"
}

resident_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"
}

start_on_periodic_table
screen_w=1280
screen_h=1024

# The places a random click must not reach, as they end the program: the table's title bar (its close box) and the
# File menu's title (its only item is Exit). Worked out afresh before every click, from where the table stands then:
# the window manager applies the storm's requests in its own time.
forbidden_now() {
    local info
    info=$(xwininfo -id "$MAIN") || monkey_fail "the table's window is gone"
    # Minimized, the table is unmapped and has no title bar to hit. Read without a process a field: this runs before
    # every click.
    [[ $info == *"Map State: IsViewable"* ]] || return 0
    [[ $info =~ Absolute\ upper-left\ X:\ *(-?[0-9]+).*Absolute\ upper-left\ Y:\ *(-?[0-9]+).*Width:\ *([0-9]+) ]] ||
        monkey_fail "xwininfo said: $info"
    local x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]} width=${BASH_REMATCH[3]}
    # The title bar above the client area, with a margin for the frame's border, whose width openbox changes when it
    # maximizes the window.
    echo "$((x - 10)) $((y - 40)) $((x + width + 10)) $y"
    echo "$x $y $((x + 70)) $((y + 40))"
}

allowed() {
    local x=$1 y=$2 l t r b
    while read -r l t r b; do
        if [ "$x" -ge "$l" ] && [ "$x" -le "$r" ] && [ "$y" -ge "$t" ] && [ "$y" -le "$b" ]; then
            skipped=$((skipped + 1))
            return 1
        fi
    done < <(forbidden_now)
}

# What the storm did, counted, so that a storm whose events came to nothing fails: xdotool commands that went
# through and that failed, clicks held back from a forbidden place, menus that opened, and the detail and
# information windows that opened and closed (each a window of its own id).
sent=0 failed=0 skipped=0 menus=0 opened=0 closed=0
declare -A open_windows=()
act() {
    if xdotool "$@" 2>/dev/null; then sent=$((sent + 1)); else failed=$((failed + 1)); fi
    true
}
count_windows() {
    local id
    declare -A now=()
    # One search for both kinds: every window of the program titled like an element or the information window.
    for id in $(xdotool search --all --pid "$app_pid" --name '\(|Δεν έχει' 2>/dev/null); do
        [ "$id" = "$MAIN" ] || now[$id]=1
    done
    for id in "${!now[@]}"; do
        [ -n "${open_windows[$id]:-}" ] || opened=$((opened + 1))
    done
    for id in "${!open_windows[@]}"; do
        [ -n "${now[$id]:-}" ] || closed=$((closed + 1))
    done
    open_windows=()
    for id in "${!now[@]}"; do open_windows[$id]=1; done
}

# Clicks at a screen point unless it is forbidden.
safe_click() {
    allowed "$1" "$2" || return 0
    act mousemove "$1" "$2" click 1
}

# Brings a window to the front and clicks at a point of its client area, unless the point is forbidden.
click_window_at() {
    act windowactivate --sync "$1"
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || return 0
    client_geometry "$1"
    safe_click $((X + $2)) $((Y + $3))
}

# Clicks the close box on the frame of one of the program's windows, never the table's.
# A menu left open would take the click, so Escape closes it first.
close_one_of() {
    local id
    id=$("$@" | head -n 1)
    [ -n "$id" ] || return 0
    act key Escape
    act windowactivate --sync "$id"
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] || return 0
    local frame_left frame_top extents left right
    read -r frame_left frame_top <<<"$(frame_top_left "$id")"
    client_geometry "$id"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right _ _ <<<"$extents"
    # openbox puts the close box 11 pixels in from the frame's right edge, 10 down. The window is active, so in front:
    # the click reaches its close box even where the table's title bar lies underneath.
    act mousemove $((frame_left + left + WIDTH + right - 11)) $((frame_top + 10)) click 1
}

# Asks the window manager to change the table's window (an xdotool command), then waits until its frame stands still.
ask_window_manager() {
    act "$@"
    local before="" now
    now=$(xwininfo -id "$MAIN" -frame | grep -E 'Absolute|Width|Height|Map State') || monkey_fail "the table's window is gone"
    while [ "$now" != "$before" ]; do
        before=$now
        sleep 0.1
        now=$(xwininfo -id "$MAIN" -frame | grep -E 'Absolute|Width|Height|Map State') || monkey_fail "the table's window is gone"
    done
}

# The screen rectangle of a control of the open Help menu, as the program names it (X, Y, WIDTH, HEIGHT), or failure.
help_menu_extents() {
    local rect
    rect=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" extents "$app_pid" "$@" 2>/dev/null) || return 1
    read -r X Y WIDTH HEIGHT <<<"$rect"
}

no_popup() {
    ! popup_window >/dev/null
}

only_the_table_open() {
    [ -z "$(detail_windows)$(info_windows)" ]
}

table_minimized() {
    xprop -id "$MAIN" _NET_WM_STATE | grep -q HIDDEN
}

# Warm up: the first detail and information windows, then closed, before the first memory reading.
click_element 6
warm=$(window_named 'Άνθρακας')
close_window "$warm"
choose_menu_item Βοήθεια "Πληροφορίες για το πρόγραμμα"
warm=$(window_named 'Πληροφορίες για το πρόγραμμα')
close_window "$warm"
wait_for 5 only_the_table_open || monkey_fail "the warm-up windows did not close"
rss_before=$(resident_kib)

# Keys of a keyboard user: Tab, Space, Return, Escape, the arrows, Home and End, and letters and digits typed to
# find an element, Latin and Greek.
keys=(Tab Tab space Return Escape Left Right Up Down Home End a g 4 7 Greek_sigma Greek_iota)
for ((i = 1; i <= events; i++)); do
    program_running || monkey_fail "the program ended at event $i"
    roll=$((RANDOM % 100))
    if [ $roll -lt 40 ]; then
        x=$((RANDOM % screen_w)) y=$((RANDOM % screen_h))
        last_event="$i: click at $x,$y"
        safe_click "$x" "$y"
    elif [ $roll -lt 55 ]; then
        n=$((RANDOM % 118 + 1))
        if ! table_minimized; then
            element_point "$n"
            last_event="$i: click on an element at $PX,$PY"
            safe_click "$PX" "$PY"
        fi
    elif [ $roll -lt 67 ]; then
        key=${keys[RANDOM % ${#keys[@]}]}
        last_event="$i: key $key"
        act key "$key"
    elif [ $roll -lt 73 ]; then
        # Drawn before looking at the screen, so that the seed alone decides the events that follow.
        escape=$((RANDOM % 3 == 0)) item=$((RANDOM % 2))
        if ! table_minimized; then
            last_event="$i: Help menu"
            help_menu_extents Βοήθεια && safe_click $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
            # The menu opens unless the click closed one that was open already, or another window covered the title.
            if wait_for 1 popup_window >/dev/null; then
                menus=$((menus + 1))
                if [ "$escape" = 1 ]; then
                    act key Escape
                else
                    items=("Πληροφορίες για το πρόγραμμα" "Ποιος το δημιούργησε")
                    help_menu_extents Βοήθεια "${items[item]}" && safe_click $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
                fi
            fi
        fi
    elif [ $roll -lt 78 ]; then
        last_event="$i: OK of the detail window"
        id=$(detail_windows | head -n 1)
        control_rect Form2 Command1
        [ -z "$id" ] || click_window_at "$id" $((CL + CW / 2)) $((CT + CH / 2))
    elif [ $roll -lt 82 ]; then
        last_event="$i: OK of the information window"
        id=$(info_windows | head -n 1)
        control_rect Form02 Command1
        [ -z "$id" ] || click_window_at "$id" $((CL + CW / 2)) $((CT + CH / 2))
    elif [ $roll -lt 86 ]; then
        last_event="$i: a close box"
        if [ $((RANDOM % 2)) -eq 0 ]; then close_one_of detail_windows; else close_one_of info_windows; fi
    elif [ $roll -lt 90 ]; then
        last_event="$i: resize the table"
        ask_window_manager windowsize "$MAIN" $((400 + RANDOM % 880)) $((300 + RANDOM % 700))
    elif [ $roll -lt 93 ]; then
        last_event="$i: minimize the table"
        ask_window_manager windowminimize "$MAIN"
    elif [ $roll -lt 97 ]; then
        last_event="$i: restore the table"
        ask_window_manager windowactivate "$MAIN"
    else
        last_event="$i: move the detail window"
        x=$((RANDOM % 700)) y=$((RANDOM % 600))
        id=$(detail_windows | head -n 1)
        [ -z "$id" ] || act windowmove "$id" "$x" "$y"
    fi
    count_windows
done
sleep 0.5
program_running || monkey_fail "the program ended during the storm"

details=$(detail_windows | wc -l)
infos=$(info_windows | wc -l)
[ "$details" -le 1 ] || monkey_fail "$details detail windows exist"
[ "$infos" -le 1 ] || monkey_fail "$infos information windows exist"

# A storm that did little proves little: most of its commands went through, and it opened and closed windows and
# menus many times.
echo "monkey: $sent commands sent, $failed failed, $skipped clicks held back; $menus menus opened;" \
    "$opened windows opened, $closed closed"
[ "$failed" -le $((sent / 20)) ] || monkey_fail "$failed of the storm's xdotool commands failed"
[ "$sent" -ge $((events * 3 / 4)) ] || monkey_fail "only $sent commands were sent for $events events"
[ "$opened" -ge $((events / 50)) ] || monkey_fail "only $opened windows opened in $events events"
[ "$closed" -ge $((events / 100)) ] || monkey_fail "only $closed windows closed in $events events"
[ "$menus" -ge $((events / 100)) ] || monkey_fail "only $menus menus opened in $events events"

# The table still opens elements rightly: the user closes what is open, brings the table back and clicks silver.
# A menu the storm left open goes first: a click outside an open menu only closes the menu, as on every desktop, and
# would not reach silver's button.
for attempt in 1 2 3 4 5; do
    popup_window >/dev/null || break
    xdotool key Escape
    wait_for 0.5 no_popup || true
done
for attempt in 1 2 3 4 5; do
    close_one_of detail_windows
    close_one_of info_windows
    wait_for 1 only_the_table_open && break
done
only_the_table_open || monkey_fail "the detail or information window did not close"
xdotool windowactivate --sync "$MAIN" || monkey_fail "the table could not be activated"
is_maximized "$MAIN" || {
    client_geometry "$MAIN"
    read -r frame_left frame_top <<<"$(frame_top_left "$MAIN")"
    xdotool mousemove $((X + WIDTH / 2)) $(((frame_top + Y) / 2)) click --repeat 2 --delay 100 1
}
wait_for 5 is_maximized "$MAIN" || monkey_fail "the table could not be maximized again"
wait_for 5 grid_shown "$MAIN" || monkey_fail "the table's buttons do not show"
find_grid "$MAIN"
click_element 47
detail=$(window_named 'Άργυρος')
[ "$(window_title "$detail")" = " Άργυρος    (Ag)" ] || monkey_fail "silver opened as '$(window_title "$detail")'"
in_front_of "$detail" "$MAIN" || monkey_fail "silver's window opened behind the table"

rss_after=$(resident_kib)
growth=$((rss_after - rss_before))
echo "monkey: resident memory ${rss_before} KiB before, ${rss_after} KiB after (+${growth} KiB)"
# Under AddressSanitizer the resident size is mostly its quarantine of freed memory; there, leaks are LeakSanitizer's
# to report when the program exits below.
if grep -q libasan <<<"$(ldd "$PROGRAM")"; then
    echo "monkey: SKIPPED the memory check: under AddressSanitizer the resident size is its quarantine"
else
    [ "$growth" -lt 10240 ] || monkey_fail "resident memory grew by $growth KiB"
fi

# File > Exit still ends it cleanly (in a sanitizer build, with no leak reported).
choose_menu_item Αρχείο Έξοδος
wait_for 10 program_ended || monkey_fail "Exit did not end the program"
wait "$app_pid" || monkey_fail "the program exited with status $?"
echo "PASS: monkey"
