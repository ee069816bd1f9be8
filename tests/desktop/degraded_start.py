#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a desktop that lacks what it can do without: a session bus (its variable naming none, or unset, in
# which case libdbus may launch one where dbus-x11 is installed), an accessibility bus, its fonts (none at all, or
# one unrelated face), the compositor of a Wayland session, or Qt's Wayland plugins. Each time the table opens
# maximized, an element opens, Exit ends the program, and its standard error, printed here for the log, is empty but
# for what Qt itself reports of the case. No accessibility tree names the controls here: the keys drive the program.
#   degraded_start.py x11 PROGRAM [HELPER_DIR]
# X11 only: every case is the program running on X11 or falling back to it, which needs an X display.

import os
import re
import shutil
import subprocess
import sys

from common import Failure
from driver import run_test
from steps import TABLE
from isolation import EXIT, choose_with_keys

HERE = os.path.dirname(os.path.abspath(__file__))
# From hydrogen, which has the keyboard when the table opens: four rows down to rubidium, ten right to silver.
TO_SILVER = ["Down"] * 4 + ["Right"] * 10
# A Wayland session, Qt left to choose its platform as on a desktop, and no compositor behind WAYLAND_DISPLAY: Qt says
# so and falls back to X11.
QT_WITHOUT_WAYLAND = (r'^(Failed to create wl_display \(No such file or directory\)|qt\.qpa\.plugin: Could not '
                      r'(load|find) the Qt platform plugin "wayland" in "".*)$')
# With no font at all, Fusion measures the menu items' font as of a negative size and says so once for each item of
# the open File menu it paints: its three items as it opens, and Exit again as the keys light it. Nothing is the
# program's own.
NO_FONT_SIZE = r"^QFont::setPointSizeF: Point size <= 0 \(-?[0-9.]+\), must be greater than 0$"
WAYLAND_SESSION = {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "periodic-none"}


def font_configurations(folder):
    """Two configurations for fontconfig, by name: one with no font, one with Liberation Mono alone."""
    listed = subprocess.run(["fc-list", "-f", "%{file}\n", ":family=Liberation Mono:style=Regular"],
                            capture_output=True, text=True).stdout.split()
    if not listed:
        raise Failure("Liberation Mono, the one face to keep, is not installed")
    os.makedirs(os.path.join(folder, "one"))
    shutil.copy(listed[0], os.path.join(folder, "one"))
    files = {}
    for name in ("none", "one"):
        files[name] = os.path.join(folder, f"{name}.conf")
        with open(files[name], "w") as conf:
            conf.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>')
            if name == "one":
                conf.write(f"<dir>{folder}/one</dir>")
            conf.write(f"<cachedir>{folder}/cache</cachedir></fontconfig>\n")

    def fc_list(name, *args):
        return subprocess.run(["fc-list", *args], capture_output=True, text=True,
                              env=dict(os.environ, FONTCONFIG_FILE=files[name])).stdout.strip()

    if fc_list("none"):
        raise Failure("the configuration without fonts lists some")
    if fc_list("one", ":", "family") != "Liberation Mono":
        raise Failure(f"the one-font configuration lists {fc_list('one', ':', 'family')}")
    return files


def without_wayland_plugins(program, folder):
    """A Qt without its Wayland plugins (Debian's qt6-wayland not installed): the program copied beside a qt.conf that
    gives it a copy of Qt's plugin folder without them. Returns the copy's path."""
    libraries = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    qt_core = re.search(r"^\s*libQt6Core\.so\S* => (\S+)", libraries, re.M)
    plugins = os.path.join(os.path.dirname(qt_core.group(1)) if qt_core else "", "qt6", "plugins")
    if not os.path.isfile(os.path.join(plugins, "platforms", "libqxcb.so")):
        raise Failure(f"no Qt plugin folder at {plugins}")
    bare = os.path.join(folder, "plugins")
    os.makedirs(os.path.join(bare, "platforms"))
    for name in os.listdir(plugins):
        if name != "platforms" and not name.startswith("wayland-"):
            os.symlink(os.path.join(plugins, name), os.path.join(bare, name))
    for name in os.listdir(os.path.join(plugins, "platforms")):
        if name.endswith(".so") and not name.startswith("libqwayland-"):
            os.symlink(os.path.join(plugins, "platforms", name), os.path.join(bare, "platforms", name))
    with open(os.path.join(folder, "qt.conf"), "w") as conf:
        conf.write(f"[Paths]\nPlugins = {bare}\n")
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy(program, copy)
    return copy


def bare_session_bus(d):
    """A session bus on which nothing has started an accessibility bus: its address."""
    read, write = os.pipe()
    d.processes.start("bare-bus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                      env=os.environ.copy(), pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as address:
        line = address.readline().strip()
    if not line:
        raise Failure("a second session bus did not start")
    return line


def use_program(d, what, qt_line, environment=None, unset=(), most_lines=2):
    """Starts the program with its environment changed, opens silver, ends it from the File menu with the keys, and
    shows its standard error, which may hold lines that Qt reports of the case (a regular expression), and nothing
    else."""
    print(f"== {what}")
    try:
        d.start_program(environment=environment, unset=unset, accessible=False)
        d.expect(10, lambda: d.listed_window(TABLE)["maximized"], "the periodic table did not open maximized")
        for key in TO_SILVER + ["space"]:
            d.keys(key)
        d.expect(10, lambda: d.listed_window("Άργυρος") is not None, "Space on silver did not show its values")
        choose_with_keys(d, EXIT)
    except Failure as failure:
        raise Failure(f"{what}: {failure}")
    d.expect(10, d.program_ended, f"{what}: Exit did not end the program")
    if d.app.returncode != 0:
        raise Failure(f"{what}: the program exited with status {d.app.returncode}")
    lines = d.standard_error().splitlines()
    print(f"standard error: {len(lines)} lines")
    for line in lines:
        print(f"  | {line}")
    if [line for line in lines if not (qt_line and re.search(qt_line, line))]:
        raise Failure(f"{what}: the program wrote to its standard error")
    if len(lines) > most_lines:
        raise Failure(f"{what}: more than {most_lines} lines")
    return lines


def main(d, desktop):
    if desktop != "x11":
        raise Failure(f"{desktop}: every case here is the program on X11; run this on x11")
    fonts = font_configurations(os.path.join(d.runtime_dir, "fonts"))

    use_program(d, "no session bus: the variable names none", None,
                {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"})
    # Qt's accessibility bridge on, as under a screen reader, on a desktop whose accessibility bus is not running.
    bare_bus = bare_session_bus(d)
    use_program(d, "a session bus, no accessibility bus", None,
                {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "DBUS_SESSION_BUS_ADDRESS": bare_bus})
    owner = subprocess.run(["dbus-send", f"--bus={bare_bus}", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           capture_output=True, text=True).stdout
    if "boolean false" not in owner:
        raise Failure("an accessibility bus was running")
    use_program(d, "no fonts", NO_FONT_SIZE, {"FONTCONFIG_FILE": fonts["none"]}, most_lines=4)
    use_program(d, "Liberation Mono alone", None, {"FONTCONFIG_FILE": fonts["one"]})
    use_program(d, "a Wayland session without its compositor", QT_WITHOUT_WAYLAND, WAYLAND_SESSION,
                unset=("QT_QPA_PLATFORM",))

    installed = d.program
    d.program = without_wayland_plugins(installed, os.path.join(d.runtime_dir, "bare-qt"))
    lines = use_program(d, "a Wayland session, Qt without its Wayland plugins", QT_WITHOUT_WAYLAND, WAYLAND_SESSION,
                        unset=("QT_QPA_PLATFORM",))
    if not any('Could not find the Qt platform plugin "wayland"' in line for line in lines):
        raise Failure("Qt found its Wayland plugin in the plugin folder without it")
    d.program = installed

    # Last, as a bus that libdbus launches here lives on with the display, which ends with the test. libdbus keeps the
    # address it reads from the launched bus in a buffer it never frees: in a sanitizer build, LeakSanitizer is told
    # of that one allocation (tests/sanitizers/lsan.supp), which it can name only from fully unwound stacks (the
    # driver asks for those). Its count of the suppressions it used is LeakSanitizer's word, not the program's.
    suppressions = os.path.abspath(os.path.join(HERE, "..", "sanitizers", "lsan.supp"))
    use_program(d, "no session bus: the variable unset", None,
                {"LSAN_OPTIONS": os.environ.get("LSAN_OPTIONS", "") + f":suppressions={suppressions}"
                                 ":print_suppressions=0"},
                unset=("DBUS_SESSION_BUS_ADDRESS",))
    sys.stdout.flush()


if __name__ == "__main__":
    run_test("degraded_start", main)
