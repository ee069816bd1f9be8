#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, checks the sources' layout, then builds and runs the whole test suite twice: as built for use, and built
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (but for the package tests, which do not depend on
# the build). Arguments go to CTest (for example -L x11, or -LE x11).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup-debian.sh tests
tools/check-format.sh
# Every file says under which licence it is given (the REUSE specification).
reuse lint --quiet || { reuse lint | tail -n 20; echo "reuse lint: some file says no licence" >&2; exit 1; }
tools/build.sh default

# The checks the real-window tests said they left out on some desktop, each once, by test: what the green of this
# pass does not cover.
left_out() {
    local log=$1/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    local lines
    lines=$(awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
                 /not checked: / { sub(/.*not checked: /, ""); print test ": " $0 }' "$log" | sort -u)
    echo "== checks left out ($(grep -c . <<<"$lines" || true)), by test:"
    [ -z "$lines" ] || sed 's/^/   /' <<<"$lines"
}

echo "== tests, default build"
status=0
ctest --preset default "$@" || status=$?
left_out build
[ "$status" -eq 0 ] || exit "$status"
# The package tests check the packaging files and build the Debian package from the sources, whatever the preset:
# once is enough. Of the Wayland desktops, KWin (with xdg-activation) and weston (without) run the program's Wayland
# code under the sanitizers; mutter and sway run the same code again, and X11 the rest. Qt 6.4's Wayland clipboard
# never frees the last data put on it, which LeakSanitizer would report as the program's: the copying tests on KWin
# (a copy, and the save dialog's name field selected) ran with the default build, and under the sanitizers on X11.
tools/build.sh sanitizers
echo "== tests, sanitizers build (the package tests, the gnome and wlroots desktops and KWin's clipboard ran with the" \
    "default build)"
ctest --preset sanitizers -LE 'package|gnome|wlroots' -E '^kde_(copy_values|print_without_cups)$' "$@" || status=$?
left_out build-sanitizers
exit "$status"
