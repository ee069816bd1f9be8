#!/usr/bin/env bash
# Sets up, checks the sources' layout, then builds and runs the whole test suite twice: as built for use, and built
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Arguments go to CTest (for example -L x11, or
# -LE x11).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup-debian.sh
tools/check-format.sh
for preset in default sanitizers; do
    tools/build.sh "$preset"
    echo "== tests, $preset build"
    ctest --preset "$preset" "$@"
done
