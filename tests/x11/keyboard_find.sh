#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A keyboard user finds elements on a real screen: the arrows move through the table as it is drawn, typing a number,
# a symbol or a Greek name goes to that element, each move shows the element's name beside its button and is heard by
# a screen reader, keys typed into an open menu stay there, and Space opens the element the keys reached.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_on_periodic_table

# A screen reader's ear: every element button that takes the focus, by the name the reader speaks, one a line.
heard=$(mktemp)
/usr/bin/python3 - "$app_pid" "$heard" <<'EOF' &
import sys

import pyatspi

pid, log = int(sys.argv[1]), sys.argv[2]


def focused(event):
    if event.detail1 == 1 and event.source.get_process_id() == pid:
        with open(log, "a") as f:
            print(event.source.name, file=f)


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
pyatspi.Registry.start()
EOF
x11_pids+=($!)
# The reader hears "name, number", and the class after it where the element has one.
heard_last() { # name, number
    local last
    last=$(tail -n 1 "$heard")
    [ "$last" = "$1" ] || [[ $last == "$1, "* ]]
}
no_popup() {
    ! popup_window >/dev/null
}
gone() { # title pattern
    [ -z "$(windows_named "$1")" ]
}

# A click on the table's empty area makes it active; the focus stays on hydrogen's button.
click_in "$MAIN" 1000 100
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "a click did not make the table active"

# Keys, then the element whose name shows and is heard: "reaches 'keys' n name".
reaches() {
    xdotool $1
    wait_for 5 tip_of "$2" || fail "xdotool $1 showed no name beside element $2"
    wait_for 5 heard_last "$3, $2" || fail "xdotool $1: the reader last heard '$(tail -n 1 "$heard")', not '$3, $2'"
}

# The program learns over the bus that a reader listens: until then its moves go unheard. Back and forth until heard.
back_and_forth() {
    xdotool key Right Left
    heard_last 'Υδρογόνο, 1'
}
wait_for 20 back_and_forth || fail "the reader heard no move between hydrogen and helium"

# The arrows: across gaps, down a group, along a row's ends, into the lanthanides and out at their asterisk.
reaches 'key Right' 2 Ήλιο
reaches 'key Down' 10 Νέο
reaches 'key Home' 3 Λίθιο
reaches 'key Right' 4 Βηρύλλιο
reaches 'key Right' 5 Βόριο
reaches 'key Down' 13 Αργίλιο
reaches 'key Up' 5 Βόριο
xdotool key Escape
reaches 'type 104' 104 Ραδερρφόρδιο
reaches 'key Down' 57 Λανθάνιο
reaches 'key Left' 56 Βάριο
xdotool key space
detail=$(window_named '\(Ba\)')
[ "$(window_title "$detail")" = " Βάριο   (Ba)" ] || fail "Space on barium opened '$(window_title "$detail")'"
close_window "$detail"
wait_for 5 gone '\(Ba\)' || fail "barium's window did not close"

# Typing on the Latin layout: a symbol, a number; Escape ends each text, as a pause does.
click_in "$MAIN" 1000 100
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $MAIN ]" || fail "a click did not make the table active again"
xdotool key Escape
reaches 'type ag' 47 Άργυρος
xdotool key Escape
reaches 'type 118' 118 Ununoctium
xdotool key Escape
# Typed a second apart, 4 and 7 are two texts: nitrogen, not silver.
reaches 'key --delay 1200 4 7' 7 Άζωτο

# Keys typed into an open menu stay there: the focus is still on nitrogen when the menu has closed.
xdotool key F10
wait_for 5 popup_window >/dev/null || fail "F10 did not open the File menu"
xdotool type ag
xdotool key Escape Escape
wait_for 5 no_popup || fail "Escape did not close the menu"
reaches 'key Right' 8 Οξυγόνο

# On the Greek layout, as a Greek user types: names, with the dead accent key and final sigma, and a symbol by the
# keys it has on the Latin layout. The program reads the new layout when the server tells it of it: until then σ's key
# gives s (sulphur); it is typed until it gives σ (scandium's name).
setxkbmap -layout gr || fail "setxkbmap could not set the Greek layout"
sigma_read() {
    xdotool key Escape type σ
    wait_for 1 tip_of 21
}
wait_for 10 sigma_read || fail "σ on the Greek layout did not go to scandium's name"
xdotool key Escape
reaches 'key Greek_sigma dead_acute Greek_iota Greek_delta' 26 Σίδηρος
xdotool key Escape
reaches 'type χρυσος' 79 Χρυσός
xdotool key Escape
reaches 'type Αγ' 47 Άργυρος

# Space opens the element typed.
xdotool key space
detail=$(window_named '\(Ag\)')
[ "$(window_title "$detail")" = " Άργυρος    (Ag)" ] || fail "Space on silver opened '$(window_title "$detail")'"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
rm -f "$heard"
echo "PASS: keyboard_find"
