#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The running program is the one its menu entry names: on X11 the window class of its windows is the entry's
# StartupWMClass, so that the desktop shows the entry's icon and name for them and groups them with it. (On Wayland
# the app id is the entry's id: wayland_app_id.sh reads it.)
source "$(dirname "$0")/../x11/session.sh"
PROGRAM=$1
desktop=$2

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "$(basename "$desktop") names no StartupWMClass"
start_desktop
start_program
wait_for_periodic_table
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$MAIN" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the table's window class is '$class', the menu entry's StartupWMClass '$wm_class'"
click_element 47
detail=$(window_named 'Άργυρος')
class=$(xprop -id "$detail" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the detail window's class is '$class', the menu entry's StartupWMClass '$wm_class'"
echo "PASS: desktop_identity ($wm_class)"
