#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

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
