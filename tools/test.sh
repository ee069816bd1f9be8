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
echo "== tests, default build"
ctest --preset default "$@"
# The package tests check the packaging files and build the Debian package from the sources, whatever the preset:
# once is enough.
tools/build.sh sanitizers
echo "== tests, sanitizers build (the package tests ran with the default build)"
ctest --preset sanitizers -LE package "$@"
