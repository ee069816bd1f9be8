#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up for building, then configures and builds one CMake preset: "default" (build/) unless another is named.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
"$top/tools/setup-debian.sh"
cd "$top"
# Configured each time: what the set-up installed since (the tests' tools) is found then.
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
