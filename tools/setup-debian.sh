#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, on Debian 12, whatever building and running the program need and is not there yet; with the argument
# "tests", also whatever the test suite needs.
set -euo pipefail

# What building the program and running it need: the compiler and build tools, Qt (with its private header for the
# Wayland connection, and its Wayland plugin), and fonts with Greek glyphs.
packages=(
    g++ cmake ninja-build pkgconf qt6-base-dev qt6-base-private-dev qt6-wayland-dev libgl-dev libxcb1-dev libwayland-dev
    wayland-protocols qt6-wayland fonts-liberation fonts-dejavu-core
)
# What the tests add: the desktops they start (Xvfb with openbox or KWin, one monitor or two; mutter, KWin, sway and
# weston), the tools that drive and watch them, the screen reader, the print server, and Debian's packaging tools.
if [ "${1:-}" = tests ]; then
    packages+=(
        xvfb xauth openbox xdotool wmctrl xclip x11-utils x11-xserver-utils imagemagick strace valgrind clang-format
        dbus-daemon at-spi2-core python3-pyatspi reuse qt6ct
        cups-daemon cups-client poppler-utils orca speech-dispatcher
        mutter weston pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-plugins-base python3-gst-1.0
        gir1.2-gstreamer-1.0 python3-gi gir1.2-glib-2.0
        wayland-utils kwin-wayland kwin-x11 kwin-style-breeze plasma-wayland-protocols sway grim wl-clipboard
        dbus-bin
        mmdebstrap build-essential debhelper dpkg-dev lintian desktop-file-utils appstream librsvg2-bin git
    )
    # KWin on X11 leaves its keys to a daemon that Plasma's session brings along, named anew in Plasma 6.
    . /etc/os-release
    if [ "${VERSION_ID:-}" = 12 ]; then
        packages+=(libkf5globalaccel-bin)
    else
        packages+=(kglobalacceld)
    fi
fi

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
