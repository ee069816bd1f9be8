#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the program as a user sees it, taken from the screen: the restored periodic table and silver's detail
# window at scale 1 (the README's and the AppStream file's screenshots, kept under docs/), and the same at scale 2 on
# a 1280 x 1024 screen, where the table is larger than the screen and its title bar must stay on it. The pictures go
# to SCREENSHOT_DIR (by default a folder of the test's own); `SCREENSHOT_DIR=docs` renews the committed ones.
source "$(dirname "$0")/session.sh"
PROGRAM=$1
out=${SCREENSHOT_DIR:-$(mktemp -d)}
mkdir -p "$out"

# A window with its frame, as the screen shows it, to a PNG file.
frame_shot() {
    local left top extents l r t b
    read -r left top <<<"$(frame_top_left "$1")"
    client_geometry "$1"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    # Only what is on the screen.
    local width=$((l + WIDTH + r)) height=$((t + HEIGHT + b))
    [ "$left" -ge 0 ] || { width=$((width + left)); left=0; }
    [ "$top" -ge 0 ] || { height=$((height + top)); top=0; }
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$2"
}

restore_table() {
    client_geometry "$MAIN"
    read -r frame_left frame_top <<<"$(frame_top_left "$MAIN")"
    xdotool mousemove $((X + WIDTH / 2)) $(((frame_top + Y) / 2)) click --repeat 2 --delay 100 1
    wait_for 10 bash -c "! xprop -id $MAIN _NET_WM_STATE | grep -q MAXIMIZED" || fail "the table did not restore"
    wait_for 10 grid_shown "$MAIN" || fail "the restored table's buttons do not show"
}

for scale in 1 2; do
    export QT_SCALE_FACTOR=$scale
    start_on_periodic_table
    restore_table
    read -r frame_left frame_top <<<"$(frame_top_left "$MAIN")"
    [ "$frame_left" -ge 0 ] && [ "$frame_top" -ge 0 ] ||
        fail "at scale $scale the restored table's frame stands at $frame_left,$frame_top, its title bar off the screen"
    suffix=$([ "$scale" = 1 ] && echo "" || echo "-scale$scale")
    frame_shot "$MAIN" "$out/screenshot-table$suffix.png"

    find_grid "$MAIN"
    click_element 47
    detail=$(window_named 'Άργυρος')
    [ "$(frame_top_left "$detail")" = "0 0" ] || fail "at scale $scale silver's window stands at $(frame_top_left "$detail")"
    client_geometry "$detail"
    [ "$WIDTH $HEIGHT" = "$((608 * scale)) $((386 * scale))" ] ||
        fail "at scale $scale silver's window is ${WIDTH}x$HEIGHT"
    # Beside the table, as a user would read it.
    xdotool windowmove --sync "$detail" 40 40
    wait_for 5 in_front_of "$detail" "$MAIN" || fail "silver's window is behind the table"
    frame_shot "$detail" "$out/screenshot-detail$suffix.png"

    choose_menu_item Αρχείο Έξοδος
    wait_for 10 program_ended || fail "Exit did not end the program at scale $scale"
    cleanup
    x11_pids=()
done
unset QT_SCALE_FACTOR
for picture in "$out"/screenshot-*.png; do
    echo "screenshot: $picture $(identify -format '%wx%h' "$picture")"
done
echo "PASS: screenshots"
