#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it: on a desktop with its accessibility bus, the reader (screen_reader.py, on
# the system's Python with pyatspi) finds silver's button by name, presses it, and reads the detail window's values
# under their captions; then presses gold's and listens to what it is told of the rewritten window, printing all it
# read and heard.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_desktop
# The accessibility bus, as a desktop session has it: asking the session bus for its address starts its launcher.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility bus did not start"
# Qt offers the tree when a screen reader is said to run; this variable says so without a desktop's settings.
start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window_named 'ΠΕΡΙΟΔΙΚΟΣ' >/dev/null
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$app_pid" ||
    fail "the screen reader did not read silver or hear gold"
[ ! -s "$program_err" ] || fail "the program wrote to its standard error: $(head -n 5 "$program_err")"
