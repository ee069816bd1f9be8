#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The scalable icon, drawn at the size of the window icon, must be that picture pixel for pixel: one icon, two files.
set -euo pipefail
svg=$1
png=$2

drawn=$(mktemp --suffix=.png)
trap 'rm -f "$drawn"' EXIT
size=$(identify -format '%w %h' "$png")
read -r width height <<<"$size"
rsvg-convert --width "$width" --height "$height" --output "$drawn" "$svg"

# compare prints the count of differing pixels on standard error and exits 1 when there are any.
differing=$(compare -metric AE "$drawn" "$png" null: 2>&1) || true
echo "pixels that differ between $(basename "$svg") at ${width}×${height} and $(basename "$png"): $differing"
[ "$differing" = 0 ]
