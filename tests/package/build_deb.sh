#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package the way Debian does, in a copy of the source tree, then unpacks it and checks that a
# desktop finds every file, that it depends on what the program needs, that lintian passes it and its source package,
# and that the build wrote nothing into the sources but what .gitignore ignores.
# Arguments: the source tree and the project's version.
set -euo pipefail
source=$1
version=$2
id=org.example.PeriodicTable

work=$(mktemp -d "${TMPDIR:-/tmp}/periodic-table-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The sources alone, without build trees or history; a scratch repository records them, so that afterwards
# `git status` names whatever the build left in the tree that .gitignore does not cover.
src=$work/periodic-table
mkdir "$src"
tar -C "$source" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . |
    tar -C "$src" -xf -
git -C "$src" init -q
git -C "$src" add -A
git -C "$src" -c user.name=build -c user.email=build@localhost -c commit.gpgsign=false commit -q --no-verify -m sources

echo "== dpkg-buildpackage -b -us -uc"
start=$SECONDS
(cd "$src" && dpkg-buildpackage -b -us -uc -J"$(nproc)") >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log"
    echo "FAIL: dpkg-buildpackage, log above"
    exit 1
}
echo "built in $((SECONDS - start)) s"

left=$(git -C "$src" status --porcelain --untracked-files=all)
[ -z "$left" ] || fail "the build changed the source tree outside .gitignore:"$'\n'"$left"

# The source package too, for lintian's checks of debian/ (copyright against the files it covers, for one). Its
# .dsc is what lintian reads: a source-only .changes would be an upload to the archive, which this is not.
(cd "$src" && dpkg-buildpackage -S -us -uc) >"$work/source.log" 2>&1 || {
    tail -n 30 "$work/source.log"
    echo "FAIL: dpkg-buildpackage -S, log above"
    exit 1
}

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$work/periodic-table_${version}_${arch}.deb
changes=$work/periodic-table_${version}_${arch}.changes
dsc=$work/periodic-table_${version}.dsc
[ -f "$deb" ] || { ls "$work"; echo "FAIL: no $(basename "$deb")"; exit 1; }

echo "== dpkg -c $(basename "$deb")"
dpkg -c "$deb"

echo "== dpkg-deb -f $(basename "$deb") Version Depends"
dpkg-deb -f "$deb" Version Depends
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not the project's $version"
# Free software, in the archive's main area: the section names no other area, and the licence is the GPL.
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "the package's section is '$(dpkg-deb -f "$deb" Section)'"
depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for needed in fonts-liberation libqt6widgets6; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
# The Qt release whose private ABI the program was built against, by the name that release gives it.
grep -Eqx 'qt6-base(-private)?-abi' <<<"$depends" || fail "Depends names no Qt private ABI package"
# A Wayland session runs the program natively when Qt's Wayland plugin is there.
recommends=$(dpkg-deb -f "$deb" Recommends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
grep -qx qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland"

root=$work/root
dpkg -x "$deb" "$root"
[ -x "$root/usr/bin/periodic-table" ] || fail "usr/bin/periodic-table is missing or not executable"
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
for f in "$desktop" "$metainfo" "$root/usr/share/icons/hicolor/72x72/apps/$id.png" \
    "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" "$root/usr/share/man/man1/periodic-table.1.gz"; do
    [ -f "$f" ] || fail "${f#"$root"} is missing"
done
# The account of the data's sources, which the manual page names, compressed or not.
[ -f "$root/usr/share/doc/periodic-table/DATA.md.gz" ] || [ -f "$root/usr/share/doc/periodic-table/DATA.md" ] ||
    fail "usr/share/doc/periodic-table/DATA.md is missing"
# The menu shows the very picture the windows carry in their title bars (pixels, not bytes: dh_strip_nondeterminism
# rewrites PNG metadata).
installed_png=$root/usr/share/icons/hicolor/72x72/apps/$id.png
compare -metric AE "$installed_png" "$source/windows/common/icon.png" null: 2>/dev/null ||
    fail "the 72×72 icon is not the picture of windows/common/icon.png"

# The menu entry must name what the package installs: the program on the PATH and the icon by its id.
if [ -f "$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    icon_line=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$exec_line" = periodic-table ] || fail "the menu entry runs '$exec_line', not periodic-table"
    [ "$icon_line" = "$id" ] || fail "the menu entry's icon is '$icon_line', not $id"
fi
if [ -f "$metainfo" ]; then
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"
    # validate-tree also checks that the launchable names a desktop file that the tree installs. Its findings are
    # judged as for the metainfo's own test; pedantic ones are not asked for.
    echo "== appstreamcli validate-tree --no-net --explain"
    bash "$source/tests/package/appstream_findings.sh" validate-tree --no-net --explain "$root" ||
        fail "appstreamcli validate-tree"
fi

echo "== lintian --fail-on error,warning --display-info $(basename "$changes") $(basename "$dsc")"
lintian --fail-on error,warning --display-info "$changes" "$dsc" || fail "lintian"

# Installed as a user installs it, with apt and whatever it depends on, on the release it was built on: the program
# then finds every library it needs. The package goes again afterwards (what it drew in stays: the set-up has it all).
if [ "$(id -u)" -ne 0 ]; then
    echo "not checked: installing the package with apt, which needs root"
elif dpkg-query -W -f='${Status}' periodic-table 2>/dev/null | grep -q '^install ok installed$'; then
    fail "periodic-table is installed on this machine already: installing the one built here would replace it"
else
    echo "== apt-get install ./$(basename "$deb")"
    if DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1
    then
        missing=$(ldd /usr/bin/periodic-table | grep 'not found' || true)
        [ -z "$missing" ] || fail "the installed program lacks libraries: $missing"
        [ -f /usr/share/applications/$id.desktop ] || fail "the installed package put no menu entry in place"
    else
        tail -n 20 "$work/install.log"
        fail "apt-get could not install the package"
    fi
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q periodic-table >"$work/purge.log" 2>&1 ||
        fail "apt-get could not remove the package again: $(tail -n 3 "$work/purge.log")"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
