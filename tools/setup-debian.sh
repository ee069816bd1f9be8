#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, on Debian 12, whatever the build, the program and its tests need and is not there yet.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev libwayland-dev
    wayland-protocols
    fonts-liberation fonts-dejavu-core
    xvfb xauth openbox xdotool wmctrl xclip x11-utils imagemagick strace valgrind clang-format
    dbus-daemon at-spi2-core python3-pyatspi reuse qt6ct
    cups-daemon cups-client poppler-utils orca speech-dispatcher
    mutter weston qt6-wayland pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-plugins-base python3-gst-1.0
    gir1.2-gstreamer-1.0 python3-gi gir1.2-glib-2.0
    kwin-wayland kwin-style-breeze plasma-wayland-protocols sway grim
    build-essential debhelper dpkg-dev lintian desktop-file-utils appstream librsvg2-bin git
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
