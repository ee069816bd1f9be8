#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a desktop that lacks what it can do without: a session bus (its variable naming none, or unset, in
# which case libdbus may launch one where dbus-x11 is installed), an accessibility bus, its fonts (none at all, or
# one unrelated face), the compositor of a Wayland session, or Qt's Wayland plugins. Each time the table opens
# maximized, an element opens, Exit ends the program, and its standard error, printed here for the log, is empty but
# for what Qt itself reports of the case.
source "$(dirname "$0")/session.sh"
PROGRAM=$1

start_desktop

# Two font configurations for fontconfig: one with no font, one with Liberation Mono alone.
fonts=$(mktemp -d)
mkdir "$fonts/one"
cp "$(fc-list -f '%{file}\n' ':family=Liberation Mono:style=Regular' | head -n 1)" "$fonts/one/" ||
    fail "Liberation Mono, the one face to keep, is not installed"
for config in none one; do
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
        [ "$config" = one ] && echo "<dir>$fonts/one</dir>"
        echo "<cachedir>$fonts/cache</cachedir></fontconfig>"
    } >"$fonts/$config.conf"
done
[ -z "$(FONTCONFIG_FILE=$fonts/none.conf fc-list)" ] || fail "the configuration without fonts lists some"
[ "$(FONTCONFIG_FILE=$fonts/one.conf fc-list : family)" = "Liberation Mono" ] ||
    fail "the one-font configuration lists $(FONTCONFIG_FILE=$fonts/one.conf fc-list : family)"

# Starts the program with env's arguments, opens silver, ends it from the File menu with the keyboard (no
# accessibility tree names the menus here), and shows its standard error,
# which may hold a line that Qt reports of the case (an extended regular expression), and nothing else.
use_program() { # what, Qt's line or '', env arguments...
    local what=$1 qt_line=$2
    shift 2
    echo "== $what"
    start_program "$@"
    wait_for_periodic_table "$what"
    click_element 47
    window_named 'Άργυρος' >/dev/null
    choose_with_keys Up Return
    wait_for 10 program_ended || fail "$what: Exit did not end the program"
    wait "$app_pid" || fail "$what: the program exited with status $?"
    echo "standard error: $(wc -l <"$program_err") lines"
    sed 's/^/  | /' "$program_err"
    local others
    others=$(if [ -n "$qt_line" ]; then grep -v -E "$qt_line" "$program_err"; else cat "$program_err"; fi || true)
    [ -z "$others" ] || fail "$what: the program wrote to its standard error"
    [ "$(wc -l <"$program_err")" -le "${most_lines:-2}" ] || fail "$what: more than ${most_lines:-2} lines"
}

use_program "no session bus: the variable names none" '' DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# Qt's accessibility bridge on, as under a screen reader, on a desktop whose accessibility bus is not running.
use_program "a session bus, no accessibility bus" '' QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus | grep -q 'boolean false' || fail "an accessibility bus was running"
# With no font at all, Fusion measures the menu items' font as of a negative size and says so once for each item of
# the open File menu it paints: its three items as it opens, and Exit again as the keys light it. Nothing is the
# program's own.
most_lines=4 use_program "no fonts" '^QFont::setPointSizeF: Point size <= 0 \(-?[0-9.]+\), must be greater than 0$' \
    FONTCONFIG_FILE="$fonts/none.conf"
use_program "Liberation Mono alone" '' FONTCONFIG_FILE="$fonts/one.conf"

# A Wayland session, Qt left to choose its platform as on a desktop, and no compositor behind WAYLAND_DISPLAY: Qt says
# so and falls back to X11.
qt_without_wayland='^(Failed to create wl_display \(No such file or directory\)|qt\.qpa\.plugin: Could not (load|find) the Qt platform plugin "wayland" in "".*)$'
use_program "a Wayland session without its compositor" "$qt_without_wayland" \
    -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=periodic-none
# A Qt without its Wayland plugins (Debian's qt6-wayland not installed) in a Wayland session: the program copied
# beside a qt.conf that gives it a copy of Qt's plugin folder without them.
qt_core=$(ldd "$PROGRAM" | awk '$1 ~ /^libQt6Core\.so/ { print $3 }')
qt_plugins=$(dirname "$qt_core")/qt6/plugins
[ -f "$qt_plugins/platforms/libqxcb.so" ] || fail "no Qt plugin folder at $qt_plugins"
bare=$(mktemp -d)
mkdir -p "$bare/plugins/platforms"
for folder in "$qt_plugins"/*; do
    case ${folder##*/} in
    platforms | wayland-*) ;;
    *) ln -s "$folder" "$bare/plugins/" ;;
    esac
done
for plugin in "$qt_plugins"/platforms/*.so; do
    [[ ${plugin##*/} == libqwayland-* ]] || ln -s "$plugin" "$bare/plugins/platforms/"
done
printf '[Paths]\nPlugins = %s\n' "$bare/plugins" >"$bare/qt.conf"
cp "$PROGRAM" "$bare/"
installed=$PROGRAM
PROGRAM=$bare/$(basename "$PROGRAM")
use_program "a Wayland session, Qt without its Wayland plugins" "$qt_without_wayland" \
    -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=periodic-none
grep -q 'Could not find the Qt platform plugin "wayland"' "$program_err" ||
    fail "Qt found its Wayland plugin in the plugin folder without it"
PROGRAM=$installed
rm -rf "$bare"
# Last, as a bus that libdbus launches here lives on with the display, which ends with the test. libdbus keeps the
# address it reads from the launched bus in a buffer it never frees: in a sanitizer build, LeakSanitizer is told of
# that one allocation (tests/sanitizers/lsan.supp), which it can name only from fully unwound stacks.
use_program "no session bus: the variable unset" '' -u DBUS_SESSION_BUS_ADDRESS \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$(cd "$(dirname "$0")/../sanitizers" && pwd)/lsan.supp"
rm -rf "$fonts"
echo "PASS: degraded_start"
