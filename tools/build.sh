#!/usr/bin/env bash
# Sets up, then configures (once) and builds one CMake preset: "default" (build/) unless another is named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
"$top/tools/setup-debian.sh"
cd "$top"
dir=build
[ "$preset" = default ] || dir=build-$preset
[ -f "$dir/build.ninja" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
