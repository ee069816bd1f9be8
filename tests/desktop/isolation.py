#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A short session of the real program under strace: it writes no file, reads no settings of its own and talks to no
# other program. Allowed, as the platform's and not the program's: the display connection (the X server's socket, or
# the compositor's); the D-Bus session bus that Qt's accessibility bridge looks up (the test's own, as a desktop has
# one); fontconfig's cache and configuration; Qt's own qt.conf and logging rules (qtlogging.ini); as a Wayland client,
# xkbcommon's folders of the user's own keymap parts and Mesa's driver settings. The program is driven by keys only:
# its accessibility tree, which names the controls to the mouse, would connect it to the accessibility bus.
#   isolation.py DESKTOP PROGRAM [HELPER_DIR]

import os
import re
import sys
import tempfile

from common import Failure, painted_popups
from driver import run_test
from steps import INFORMATION, TABLE

def display_socket(desktop):
    """What the program's connection to the display names: the X server's socket, or the compositor's."""
    if desktop == "x11":
        return re.compile(r'X11-unix/X\d+"')
    display = os.environ["WAYLAND_DISPLAY"]
    path = display if display.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    return re.compile(re.escape(f'"{path}"'))


def bus_socket():
    """The session bus's socket, as its address names it (a path or an abstract name)."""
    address = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    found = re.search(r"(path|abstract)=([^,;]+)", address)
    if not found:
        raise Failure(f"the session bus's address names no socket: {address}")
    return re.compile(re.escape(("@" if found.group(1) == "abstract" else "") + f'"{found.group(2)}"'))


def platform_settings(desktop, home):
    """What a Wayland client of Qt's reads besides: xkbcommon's folders of the user's own keymap parts, and Mesa's
    driver settings (Qt's client draws its frames through EGL)."""
    if desktop == "x11":
        return None
    named = [f"{home}/.config/xkb", f"{home}/.xkb", "/etc/drirc", f"{home}/.drirc"]
    return re.compile("|".join([re.escape(f'"{path}"') for path in named] + [re.escape('"/usr/share/drirc.d/')]))


def problems(trace, display, bus, platform):
    """What the trace shows the program doing outside itself, one line for each."""
    found = []
    for number, line in enumerate(trace, 1):
        if platform and platform.search(line) and not re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", line):
            continue
        call = re.match(r"^\d+ +(\w+)\(", line)
        name = call.group(1) if call else ""
        failed = re.search(r"= -1 ", line)
        # Files opened for writing, but for the null device and fontconfig's cache.
        if name.startswith("open") and re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", line) and \
                '"/dev/null"' not in line and "fontconfig" not in line:
            found.append(f"writes: {line}")
        if name in ("creat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "mkdir", "mkdirat", "rmdir",
                    "link", "linkat", "symlink", "symlinkat", "truncate") and "fontconfig" not in line and not failed:
            found.append(f"changes a file: {line}")
        # Settings: anything read from a configuration folder that is not fontconfig's or Qt's logging rules.
        if re.search(r"/(\.config|etc/xdg)/", line) and "fontconfig" not in line and \
                "QtProject/qtlogging.ini" not in line:
            found.append(f"settings: {line}")
        if re.search(r'"/[^"]*\.(conf|ini)"', line) and not re.search(
                r'fontconfig|/etc/fonts/|\.fonts\.conf"|qtlogging\.ini|/qt6?\.conf"', line):
            found.append(f"settings: {line}")
        # Other programs: any program but this one, which the first line starts.
        if name == "execve" and number > 1:
            found.append(f"runs: {line}")
        # Sockets: only the local kind, connected only to the display or to the session bus.
        if name == "socket" and "AF_UNIX" not in line and not failed:
            found.append(f"network socket: {line}")
        if name == "connect" and not failed and not display.search(line) and not bus.search(line):
            found.append(f"talks to: {line}")
    return found


def make_table_active(d):
    """Gives the keyboard back to the table as a user does: a click on its empty lower right, where no other window
    of the program stands."""
    if not d.listed_window(TABLE)["active"]:
        table = d.listed_window(TABLE)
        d.click_at(table["x"] + table["width"] - 20, table["y"] + table["height"] - 20)
        d.expect(5, lambda: d.listed_window(TABLE)["active"], "a click on the table did not give it the keyboard")


def picture(screen, rect):
    x, y, w, h = screen.clip(*rect)
    return b"".join(screen.row(row)[3 * x:3 * (x + w)] for row in range(y, y + h))


# The keyboard's ways through the menus. F10 opens the File menu with no item lit, and Up lights Exit, its last
# item. Alt lights the menu bar, Right moves to Help, and Down opens it with its first item lit: F10 and Right, from
# one open menu to the next, leave KWin's desktop with no menu open. A menu whose first item is lit shows no margin
# of its fill to be found by, so that way waits for no menu: Qt takes the keys in their order.
EXIT = (("F10",), ("Up",), "F10 did not open the File menu")
HELP_FIRST = (("Alt_L", "Right", "Down"), (), None)


def choose_with_keys(d, way):
    """Chooses a menu item from the keyboard, the table first given the keyboard: the keys that open the menu, then
    each key that moves in it once the menu shows what the one before did, then Return."""
    opening, moves, no_menu = way
    make_table_active(d)
    # What looks like a pop-up before the menu opens (a framed panel of a window) is not the menu.
    lookalikes = painted_popups(d.screen())
    for key in opening:
        d.keys(key)
    menus = []
    if no_menu:
        d.expect(5, lambda: menus.append([p for p in painted_popups(d.screen()) if p not in lookalikes]) or menus[-1],
                 no_menu)
    for key in moves:
        menu = menus[-1][0]  # a way with moves waits for its menu
        before = picture(d.screen(), menu)
        d.keys(key)
        d.expect(5, lambda: picture(d.screen(), menu) != before, f"{key} changed nothing in the open menu")
    d.keys("Return")


def main(d, desktop):
    log = os.path.join(d.runtime_dir, "strace.log")
    home = tempfile.mkdtemp(prefix="home-", dir=d.runtime_dir)
    d.start_program(environment={"HOME": home}, accessible=False,
                    wrapper=["strace", "-f", "-qq", "-o", log, "-e", "trace=%file,%network,execve"])
    # Hydrogen has the keyboard when the table opens.
    d.keys("space")
    d.expect(10, lambda: d.listed_window("Υδρογόνο") is not None, "Space on hydrogen did not show its values")
    # The menus from the keyboard.
    choose_with_keys(d, HELP_FIRST)
    d.expect(10, lambda: d.listed_window(INFORMATION) is not None, "Help's first item did not show the information")
    choose_with_keys(d, EXIT)
    d.expect(10, d.program_ended, "the program did not end")

    with open(log, errors="replace") as trace:
        lines = trace.read().splitlines()
    display, bus = display_socket(desktop), bus_socket()
    found = problems(lines, display, bus, platform_settings(desktop, home))
    if found:
        print("\n".join(found[:20]), file=sys.stderr)
        raise Failure("the program reached outside itself")
    if not any(" connect(" in line and display.search(line) for line in lines):
        raise Failure("the trace shows no display connection: strace saw nothing")


if __name__ == "__main__":
    run_test("isolation", main)
