#!/usr/bin/env bash
# Sets up, checks the sources' layout, then builds and runs the whole test suite twice: as built for use, and built
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (but for the package tests, which do not depend on
# the build). Arguments go to CTest (for example -L x11, or -LE x11).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup-debian.sh
tools/check-format.sh
tools/build.sh default
echo "== tests, default build"
ctest --preset default "$@"
# The package tests check the packaging files and build the Debian package from the sources, whatever the preset:
# once is enough.
tools/build.sh sanitizers
echo "== tests, sanitizers build (the package tests ran with the default build)"
ctest --preset sanitizers -LE package "$@"
