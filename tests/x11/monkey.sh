#!/usr/bin/env bash
# A seeded storm of random user events against the real program: clicks anywhere, element buttons, the Help menu,
# Tab, Space, Return and Escape, OK buttons and close boxes, resizing, minimizing and restoring the table. Afterwards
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
# File menu's title (its only item is Exit). Refreshed whenever the table's frame may have changed.
forbidden=()
main_state=shown
refresh_forbidden() {
    forbidden=()
    [ "$main_state" = minimized ] && return 0
    # The window manager applies a request in its own time: wait until the frame stands still.
    local before="" now
    now=$(xwininfo -id "$MAIN" -frame 2>/dev/null | grep -E 'Absolute|Width|Height') || monkey_fail "the table's window is gone"
    while [ "$now" != "$before" ]; do
        before=$now
        sleep 0.1
        now=$(xwininfo -id "$MAIN" -frame 2>/dev/null | grep -E 'Absolute|Width|Height') || monkey_fail "the table's window is gone"
    done
    client_geometry "$MAIN"
    local frame_left frame_top
    read -r frame_left frame_top <<<"$(frame_top_left "$MAIN")"
    forbidden+=("$frame_left $frame_top $((X + WIDTH + 8)) $Y")
    forbidden+=("$X $Y $((X + 70)) $((Y + 40))")
}

allowed() {
    local x=$1 y=$2 rect
    for rect in "${forbidden[@]}"; do
        read -r l t r b <<<"$rect"
        if [ "$x" -ge "$l" ] && [ "$x" -le "$r" ] && [ "$y" -ge "$t" ] && [ "$y" -le "$b" ]; then
            return 1
        fi
    done
}

# Clicks at a screen point unless it is forbidden.
safe_click() {
    allowed "$1" "$2" && xdotool mousemove "$1" "$2" click 1
    true
}

# Brings a window to the front and clicks at a point of its client area, unless the point is forbidden.
click_window_at() {
    xdotool windowactivate --sync "$1" 2>/dev/null || return 0
    client_geometry "$1"
    safe_click $((X + $2)) $((Y + $3))
}

# The program's detail and information windows that exist now, mapped or not.
detail_windows() {
    local id
    for id in $(xdotool search --all --pid "$app_pid" --name '\(|Δεν έχει' 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        grep -q 'Πληροφορίες για το πρόγραμμα' <<<"$(xdotool getwindowname "$id")" && continue
        echo "$id"
    done
}
info_windows() {
    xdotool search --all --pid "$app_pid" --name 'Πληροφορίες για το πρόγραμμα' 2>/dev/null || true
}
only_the_table_open() {
    [ -z "$(detail_windows)$(info_windows)" ]
}

# Clicks the close box on the frame of one of the program's windows, never the table's.
# A menu left open would take the click, so Escape closes it first.
close_one_of() {
    local id
    id=$("$@" | head -n 1)
    [ -n "$id" ] || return 0
    xdotool key Escape
    xdotool windowactivate --sync "$id" 2>/dev/null || return 0
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] || return 0
    local frame_left frame_top extents left right
    read -r frame_left frame_top <<<"$(frame_top_left "$id")"
    client_geometry "$id"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right _ _ <<<"$extents"
    # openbox puts the close box 11 pixels in from the frame's right edge, 10 down. The window is active, so in front:
    # the click reaches its close box even where the table's title bar lies underneath.
    xdotool mousemove $((frame_left + left + WIDTH + right - 11)) $((frame_top + 10)) click 1
}

# Asks the window manager to change the table's window (an xdotool command), then notes its new forbidden places.
ask_window_manager() {
    main_state=$1
    shift
    xdotool "$@" 2>/dev/null || true
    sleep 0.05
    refresh_forbidden
}

# Warm up: the first detail and information windows, then closed, before the first memory reading.
click_element 6
warm=$(window_named 'Άνθρακας')
close_window "$warm"
choose_menu_item "$MAIN" 2 1 2
warm=$(window_named 'Πληροφορίες για το πρόγραμμα')
close_window "$warm"
wait_for 5 only_the_table_open || monkey_fail "the warm-up windows did not close"
rss_before=$(resident_kib)

refresh_forbidden
keys=(Tab Tab space Return Escape)
for ((i = 1; i <= events; i++)); do
    program_running || monkey_fail "the program ended at event $i"
    roll=$((RANDOM % 100))
    if [ $roll -lt 40 ]; then
        x=$((RANDOM % screen_w)) y=$((RANDOM % screen_h))
        last_event="$i: click at $x,$y"
        safe_click "$x" "$y"
    elif [ $roll -lt 55 ]; then
        if [ "$main_state" = maximized ] || [ "$main_state" = shown ]; then
            element_point $((RANDOM % 118 + 1))
            last_event="$i: click on an element at $PX,$PY"
            safe_click "$PX" "$PY"
        fi
    elif [ $roll -lt 67 ]; then
        key=${keys[RANDOM % ${#keys[@]}]}
        last_event="$i: key $key"
        xdotool key "$key"
    elif [ $roll -lt 73 ]; then
        if [ "$main_state" != minimized ]; then
            last_event="$i: Help menu"
            client_geometry "$MAIN"
            safe_click $((X + 100)) $((Y + 10))
            # Drawn before looking at the screen, so that the seed alone decides the events that follow.
            escape=$((RANDOM % 3 == 0)) item=$((RANDOM % 2))
            # The menu opens unless the click closed one that was open already.
            wait_for 1 popup_window >/dev/null || true
            if [ "$escape" = 1 ]; then
                xdotool key Escape
            else
                popup=$(popup_window || true)
                if [ -n "$popup" ]; then
                    client_geometry "$popup"
                    safe_click $((X + WIDTH / 2)) $((Y + HEIGHT * (item * 2 + 1) / 4))
                fi
            fi
        fi
    elif [ $roll -lt 78 ]; then
        last_event="$i: OK of the detail window"
        id=$(detail_windows | head -n 1)
        control_rect Form2 Command1
        [ -n "$id" ] && click_window_at "$id" $((CL + CW / 2)) $((CT + CH / 2))
    elif [ $roll -lt 82 ]; then
        last_event="$i: OK of the information window"
        id=$(info_windows | head -n 1)
        control_rect Form02 Command1
        [ -n "$id" ] && click_window_at "$id" $((CL + CW / 2)) $((CT + CH / 2))
    elif [ $roll -lt 86 ]; then
        last_event="$i: a close box"
        if [ $((RANDOM % 2)) -eq 0 ]; then close_one_of detail_windows; else close_one_of info_windows; fi
    elif [ $roll -lt 90 ]; then
        last_event="$i: resize the table"
        ask_window_manager shown windowsize "$MAIN" $((400 + RANDOM % 880)) $((300 + RANDOM % 700))
    elif [ $roll -lt 93 ]; then
        last_event="$i: minimize the table"
        ask_window_manager minimized windowminimize "$MAIN"
    elif [ $roll -lt 97 ]; then
        last_event="$i: restore the table"
        ask_window_manager shown windowactivate "$MAIN"
    else
        last_event="$i: move the detail window"
        x=$((RANDOM % 700)) y=$((RANDOM % 600))
        id=$(detail_windows | head -n 1)
        [ -n "$id" ] && xdotool windowmove "$id" "$x" "$y" 2>/dev/null
    fi
    true
done
sleep 0.5
program_running || monkey_fail "the program ended during the storm"

details=$(detail_windows | wc -l)
infos=$(info_windows | wc -l)
[ "$details" -le 1 ] || monkey_fail "$details detail windows exist"
[ "$infos" -le 1 ] || monkey_fail "$infos information windows exist"

# The table still opens elements rightly: the user closes what is open, brings the table back and clicks silver.
# A menu the storm left open goes first: a click outside an open menu only closes the menu, as on every desktop, and
# would not reach silver's button.
for attempt in 1 2 3 4 5; do
    popup_window >/dev/null || break
    xdotool key Escape
    sleep 0.2
done
for attempt in 1 2 3 4 5; do
    close_one_of detail_windows
    close_one_of info_windows
    wait_for 1 only_the_table_open && break
done
only_the_table_open || monkey_fail "the detail or information window did not close"
xdotool windowactivate --sync "$MAIN" 2>/dev/null || true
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
if ! grep -q libasan <<<"$(ldd "$PROGRAM")"; then
    [ "$growth" -lt 10240 ] || monkey_fail "resident memory grew by $growth KiB"
fi

# File > Exit still ends it cleanly (in a sanitizer build, with no leak reported).
choose_menu_item "$MAIN" 1 1 1
wait_for 10 program_ended || monkey_fail "Exit did not end the program"
wait "$app_pid" || monkey_fail "the program exited with status $?"
echo "PASS: monkey"
