#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The running program is the one its menu entry names on Wayland too: the app id it gives each of its windows, as its
# own protocol log shows it (WAYLAND_DEBUG), is the entry's id, so that the desktop shows the entry's icon and name
# for them and groups them with it. On a headless weston; silver's window is opened through the accessibility tree.
source "$(dirname "$0")/../wayland/session.sh"
PROGRAM=$1
desktop=$2
entry_id=$(basename "$desktop" .desktop)

# The app ids the program has set so far, one a line: `-> xdg_toplevel@N.set_app_id("ID")` in the log.
app_ids() {
    sed -n 's/.*-> xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$program_err"
}

app_ids_set() {
    [ "$(app_ids | wc -l)" -ge "$1" ]
}

start_weston
WAYLAND_DEBUG=client start_program
wait_for 20 app_ids_set 1 || fail "the periodic table set no app id: $(tail -n 3 "$program_err")"
/usr/bin/python3 "$(dirname "$0")/../x11/atspi.py" press "$app_pid" "Άργυρος, 47, μέταλλο" || fail "no silver button to press"
wait_for 10 app_ids_set 2 || fail "silver's window set no app id"
while read -r id; do
    [ "$id" = "$entry_id" ] || fail "a window's app id is '$id', the menu entry's id '$entry_id'"
done < <(app_ids)
echo "PASS: wayland_app_id ($entry_id, $(app_ids | wc -l) windows)"
