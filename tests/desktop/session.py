#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private desktop of the driver's, for what measures the program rather than tests it (the
# benchmark): the command finds the desktop through DISPLAY or WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS, with
# the accessibility bus answering, and everything the desktop started ends with it. Exits with the command's status.
#   session.py DESKTOP COMMAND [ARG...]
import subprocess
import sys

from driver import Driver, Failure


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: session.py DESKTOP COMMAND [ARG...]")
    try:
        with Driver(sys.argv[1], program=None):
            status = subprocess.run(sys.argv[2:]).returncode
    except Failure as failure:
        if not failure.reported:
            print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    sys.exit(status)


if __name__ == "__main__":
    main()
