#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a dark desktop colour scheme (qt6ct's "darker", as a desktop sets it) the table below its menu bar and
# silver's detail window show on the screen exactly what they show under the default light one: every text keeps the
# colour the design gives it on its background. The menu bar follows the desktop's scheme.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

# qt6ct reads its settings from the user's configuration: a home of the test's own, with the darker scheme chosen.
config=$(mktemp -d)
mkdir -p "$config/qt6ct"
[ -f /usr/share/qt6ct/colors/darker.conf ] || fail "qt6ct's darker colour scheme is not installed"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$config/qt6ct/qt6ct.conf"

# The client areas on the screen, the table's below its menu bar, and the menu bar's colour, in files named after the
# scheme.
shoot() { # scheme, env arguments...
    local scheme=$1
    shift
    start_program "$@"
    wait_for_periodic_table "$scheme"
    client_geometry "$MAIN"
    import -window root -crop "${WIDTH}x$((Y + HEIGHT - GRID_Y))+$X+$GRID_Y" +repage "$work/table-$scheme.png"
    pixel_at $((X + WIDTH - 5)) $((Y + 5)) >"$work/bar-$scheme.txt"
    click_element 47
    detail=$(window_named 'Άργυρος')
    xdotool windowmove --sync "$detail" 700 600
    wait_for 5 in_front_of "$detail" "$MAIN" || fail "$scheme: silver's window is behind the table"
    client_geometry "$detail"
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/detail-$scheme.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

# How many pixels of two pictures differ.
differing() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

work=$(mktemp -d)
start_desktop
shoot light
shoot dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$config"
# The scheme took: the menu bar is dark.
[ "$(cat "$work/bar-dark.txt")" != "$(cat "$work/bar-light.txt")" ] ||
    fail "the menu bar shows #$(cat "$work/bar-dark.txt") under both schemes: qt6ct's darker scheme did not take"
for picture in table detail; do
    n=$(differing "$work/$picture-light.png" "$work/$picture-dark.png")
    [ "$n" = 0 ] || fail "under the dark scheme $n pixels of the $picture's client area differ from the light one"
done
rm -rf "$work" "$config"
echo "PASS: dark_scheme"
