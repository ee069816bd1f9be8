#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: offscreen widget tests and the real-window tests under Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/build.sh"
cd "$top/build"
ctest --output-on-failure "$@"
