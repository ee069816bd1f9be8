#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a dark desktop colour scheme (qt6ct's "darker", as a desktop sets it) the table below its menu bar and
# silver's detail window show on the screen exactly what they show under the default light one: every text keeps the
# colour the design gives it on its background. The menu bar follows the desktop's scheme.
#   dark_scheme.py DESKTOP PROGRAM [HELPER_DIR]

import os

import pyatspi

from driver import VALUE_GREEN, Failure, run_test
from steps import TABLE, open_element

DARKER = "/usr/share/qt6ct/colors/darker.conf"


def window_colour(scheme):
    """A qt6ct scheme's window colour (QPalette::Window, the eleventh of its active colours) as rrggbb."""
    with open(scheme) as conf:
        line = next(line for line in conf if line.startswith("active_colors="))
    return line.split("=", 1)[1].split(",")[10].strip()[-6:]


def crop(screen, rect):
    x, y, w, h = screen.clip(*rect)
    return w, h, b"".join(screen.row(row)[3 * x:3 * (x + w)] for row in range(y, y + h))


def differing(light, dark):
    """How many pixels of two pictures differ; all of them where their sizes do."""
    if light[:2] != dark[:2]:
        return light[0] * light[1]
    return sum(light[2][at:at + 3] != dark[2][at:at + 3] for at in range(0, len(light[2]), 3))


def menu_bar(d, window):
    bar = pyatspi.findDescendant(window.accessible, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        raise Failure("the table shows no menu bar")
    return d.control_rect(window, bar)


def settled_screen(d, rest, scheme):
    """The screen with the pointer at rest, once two looks are alike. Some desktops paint the pointer into the
    picture: it rests on the table's empty right-hand side, at the same place of the area below the menu bar under
    both schemes, where it shows alike and covers no window of the program."""
    d.backend.move(*rest)
    looks = [d.screen()]
    d.expect(5, lambda: looks.append(d.screen()) or looks[-1].pixels == looks[-2].pixels,
             f"{scheme}: the screen did not settle with the pointer at rest")
    return looks[-1]


def shoot(d, scheme, environment):
    """The table's client area below its menu bar (the screen and that area: the menu bar's height follows the
    scheme), the menu bar's colour at its right end, and silver's client area, as the screen shows them under a
    scheme. The table is taken before silver's window opens; that window is taken wherever the desktop puts it,
    whole and in front of the table, which covers nothing of it."""
    d.start_program(environment=environment)
    table = d.window(TABLE)
    x, y, w, h = d.area(TABLE)
    bar = menu_bar(d, table)
    below = bar[1] + bar[3]
    rest = (x + w - 20, below + 300)
    screen = settled_screen(d, rest, scheme)
    pictures = {"table": (screen, (x, below, w, y + h - below))}
    colour = screen.row(bar[1] + 5)[3 * (bar[0] + bar[2] - 5):3 * (bar[0] + bar[2] - 4)].hex()

    open_element(d, "Άργυρος, 47, ")
    # The pointer leaves silver's button, which silver's window may cover, for its resting place.
    d.backend.move(*rest)
    d.expect(5, lambda: d.in_front(d.window("Άργυρος"), VALUE_GREEN), f"{scheme}: silver's window is behind the table")
    pictures["detail"] = crop(settled_screen(d, rest, scheme), d.area("Άργυρος"))
    d.processes.end(d.app)
    return pictures, colour


def main(d, desktop):
    if not os.path.isfile(DARKER):
        raise Failure("qt6ct's darker colour scheme is not installed")
    # qt6ct reads its settings from the user's configuration: a home of the test's own, with the darker scheme chosen.
    config = os.path.join(d.runtime_dir, "config")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as out:
        out.write(f"[Appearance]\ncolor_scheme_path={DARKER}\ncustom_palette=true\nstyle=Fusion\n")

    light, light_bar = shoot(d, "light", {})
    if d.backend.frame_colour is not None:
        # mutter's windows are found by the frame Qt paints around them, in the scheme's window colour.
        d.backend.frame_colour = window_colour(DARKER)
    dark, dark_bar = shoot(d, "dark", {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config})
    # The same region below the menu bar in both: the window keeps its height, so the taller bar leaves less below it.
    height = min(light["table"][1][3], dark["table"][1][3])
    for pictures in (light, dark):
        screen, (x, y, w, _) = pictures["table"]
        pictures["table"] = crop(screen, (x, y, w, height))
    # The scheme took: the menu bar is dark.
    if dark_bar == light_bar:
        raise Failure(f"the menu bar shows #{dark_bar} under both schemes: qt6ct's darker scheme did not take")
    for picture in ("table", "detail"):
        n = differing(light[picture], dark[picture])
        if n:
            raise Failure(f"under the dark scheme {n} pixels of the {picture}'s client area differ from the light one")


if __name__ == "__main__":
    run_test("dark_scheme", main)
