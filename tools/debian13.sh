#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian 13 root beside this Debian 12 machine, to build and test the program on Debian 13's Qt and desktops.
#   debian13.sh prepare        makes the root (mmdebstrap, from the Debian registry this machine's apt uses), or brings
#                              it up to date, and installs in it what the tests need
#   debian13.sh build          prepares, then builds the `debian13` preset inside the root (build-debian13/)
#   debian13.sh run CMD [ARG]  runs a command inside the root, in the same folder as here
# The root is kept between runs outside the checkout, in $DEBIAN13_ROOT (/var/cache/periodic-table/debian13 unless
# set). Each run enters it in mount and process namespaces of its own: every mount it makes there, and every process
# it starts, ends with it, however it ends.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
here=$(pwd)
root=${DEBIAN13_ROOT:-/var/cache/periodic-table/debian13}
suite=trixie

fail() {
    echo "debian13: $*" >&2
    exit 1
}

# The registry apt is configured with here: the URI of the first source of Debian's own suites, and of its security
# suites, read from the sources files in either format.
registry() {
    local kind=$1 files=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk -v kind="$kind" '
        function take(uri, suites) {
            if (found || uri == "" || suites == "") return
            security = suites ~ /-security/
            if ((kind == "security") == security) { print uri; found = 1 }
        }
        FNR == 1 { if (uris != "") take(uris, suites); uris = ""; suites = "" }
        /^deb[ \t]/ {
            n = split($0, f, /[ \t]+/); i = 2
            if (f[i] ~ /^\[/) { while (i <= n && f[i] !~ /\]$/) i++; i++ }
            take(f[i], f[i + 1]); next
        }
        /^[ \t]*$/ { take(uris, suites); uris = ""; suites = ""; next }
        /^URIs:/ { split($0, f, /[ \t]+/); uris = f[2] }
        /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
        END { take(uris, suites) }
    ' "${files[@]}"
}

make_root() {
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is not installed (tools/setup-debian.sh tests installs it)"
    local mirror security
    mirror=$(registry main)
    security=$(registry security)
    [ -n "$mirror" ] || fail "apt's sources name no Debian registry to make the root from"
    local sources=("deb $mirror $suite main" "deb $mirror $suite-updates main")
    [ -z "$security" ] || sources+=("deb $security $suite-security main")
    echo "debian13: making the Debian 13 root in $root"
    rm -rf "$root.new"
    # Made aside and moved in whole: a root that exists is a finished one.
    mmdebstrap --variant=apt --quiet "$suite" "$root.new" "${sources[@]}" ||
        { rm -rf "$root.new"; fail "mmdebstrap could not make the root from $mirror"; }
    mv "$root.new" "$root"
}

# Runs a command in the root. The namespaces' first process is unshare's child: when it ends, the kernel ends every
# other process in them and undoes their mounts.
enter() {
    [ -x "$root/usr/bin/apt-get" ] || fail "no Debian 13 root in $root (tools/debian13.sh prepare makes it)"
    exec unshare --mount --pid --fork --kill-child --propagation private -- \
        "$BASH" -c '
            set -e
            root=$1 top=$2 here=$3
            shift 3
            mount --rbind /dev "$root/dev"
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /tmp "$root/tmp"
            mount -t tmpfs -o mode=755 tmpfs "$root/run"
            cp /etc/resolv.conf "$root/etc/resolv.conf"
            mkdir -p "$root$top"
            mount --bind "$top" "$root$top"
            exec chroot "$root" /bin/sh -c "cd \"\$0\" && exec \"\$@\"" "$here" "$@"
        ' debian13 "$root" "$top" "$here" "$@"
}

prepare() {
    # One preparation at a time: two would share the root's package database.
    mkdir -p "$(dirname "$root")"
    exec 9>"$root.lock"
    flock 9
    [ -x "$root/usr/bin/apt-get" ] || make_root
    # shellcheck disable=SC2016
    (enter /bin/sh -c 'DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get upgrade -y -qq >/dev/null &&
        exec tools/setup-debian.sh tests') || fail "the root could not be brought up to date (no registry answer?)"
}

case "${1:-}" in
prepare)
    here=$top
    prepare
    ;;
build)
    here=$top
    prepare
    (enter /bin/sh -c 'cmake --preset debian13 >/dev/null && cmake --build --preset debian13 -j"$(nproc)"') ||
        fail "the program did not build on Debian 13"
    ;;
run)
    shift
    [ $# -gt 0 ] || fail "run what?"
    enter "$@"
    ;;
*) fail "usage: debian13.sh prepare | build | run COMMAND [ARG...]" ;;
esac
