#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the system's Orca as it is, with two things a test needs: its --debug-file is written a line at a time, as Orca
# speaks (Orca leaves it to the file's buffer, written in 8 KiB pieces), and a termination signal ends it when it
# idles in AT-SPI's main loop, where Python's signal handlers would otherwise never run.
import builtins
import runpy
import sys

from gi.repository import GLib

debug_file = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file=")), None)
system_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if debug_file is not None and file == debug_file and "w" in mode:
        buffering = 1
    return system_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
# Wakes the interpreter five times a second, so that Orca's own handler of SIGTERM runs and shuts it down.
GLib.timeout_add(200, lambda: True)
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
