#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the program as a user sees it, taken from the screen: the restored periodic table and silver's detail
# window at scale 1 (the README's and the AppStream file's screenshots, kept under docs/), and the same at scale 2 on
# a 1280 x 1024 screen, where the table is larger than the screen and its title bar must stay on it. The pictures go
# to SCREENSHOT_DIR (by default a folder of the test's own); `SCREENSHOT_DIR=docs` renews the committed ones:
#   SCREENSHOT_DIR=docs /usr/bin/python3 tests/desktop/screenshots.py x11 build/app/periodic-table
#   screenshots.py x11 PROGRAM [HELPER_DIR]
# X11 only: the restored table's place and the detail window's top-left place are the program's own, which only X11
# lets a program choose, and the frames in the pictures are openbox's.

import os
import tempfile

from common import Screen
from driver import TABLE_GREEN, Failure, run_test
from steps import TABLE, open_element

DETAIL_SIZE = (608, 386)


def frame_shot(d, title, path):
    """The window with its frame, as much of it as is on the screen, to a PNG file."""
    screen = d.screen()
    x, y, w, h = screen.clip(*d.backend.frame_rect(title))
    pixels = b"".join(screen.row(row)[3 * x:3 * (x + w)] for row in range(y, y + h))
    Screen(w, h, pixels).save(path)


def above_table(d, title):
    """Whether the window stands above the table in openbox's stacking order."""
    stack = [t for t in d.backend.stack() if title in t or TABLE in t]
    return bool(stack) and title in stack[-1]


def restore_table(d):
    x, y, w, h = d.area(TABLE)
    frame_top = d.backend.frame_rect(TABLE)[1]
    d.backend.double_click(x + w // 2, (frame_top + y) // 2)
    d.expect(10, lambda: not d.listed_window(TABLE)["maximized"], "the table did not restore")
    d.expect(10, lambda: d.control(d.window(TABLE), "Υδρογόνο, 1, ") is not None
             and d.screen().count(TABLE_GREEN, d.area(TABLE)) > 0, "the restored table's buttons do not show")


def main(d, desktop):
    if desktop != "x11":
        raise Failure(f"{desktop}: the pictures show the places only X11 lets the program choose; run this on x11")
    out = os.environ.get("SCREENSHOT_DIR") or tempfile.mkdtemp(prefix="periodic-screenshots-")
    os.makedirs(out, exist_ok=True)
    taken = []
    for scale in (1, 2):
        d.start_program(environment={"QT_SCALE_FACTOR": str(scale)})
        restore_table(d)
        frame_left, frame_top = d.backend.frame_rect(TABLE)[:2]
        if frame_left < 0 or frame_top < 0:
            raise Failure(f"at scale {scale} the restored table's frame stands at {frame_left},{frame_top}, "
                          "its title bar off the screen")
        suffix = "" if scale == 1 else f"-scale{scale}"
        taken.append(os.path.join(out, f"screenshot-table{suffix}.png"))
        frame_shot(d, TABLE, taken[-1])

        open_element(d, "Άργυρος, 47, ")
        silver = d.backend.frame_rect("Άργυρος")
        if silver[:2] != (0, 0):
            raise Failure(f"at scale {scale} silver's window stands at {silver[0]} {silver[1]}")
        # The size the screen shows, not the accessibility tree's device-independent one.
        listed = d.listed_window("Άργυρος")
        if (listed["width"], listed["height"]) != (DETAIL_SIZE[0] * scale, DETAIL_SIZE[1] * scale):
            raise Failure(f"at scale {scale} silver's window is {listed['width']}x{listed['height']}")
        # Beside the table, as a user would read it. Moved as a program moves a window, it does not take the
        # keyboard: its title bar shows inactive, as in the committed pictures.
        if not d.backend.move_window(listed["id"], 40, 40):
            raise Failure(f"silver's window could not be moved at scale {scale}")
        d.expect(5, lambda: above_table(d, "Άργυρος"), "silver's window is behind the table")
        taken.append(os.path.join(out, f"screenshot-detail{suffix}.png"))
        frame_shot(d, "Άργυρος", taken[-1])

        d.click_control("Άργυρος", "OK")
        d.expect_closed("Άργυρος", f"OK did not close silver's window at scale {scale}")
        d.choose_menu_item("Αρχείο", "Έξοδος")
        d.expect(10, d.program_ended, f"Exit did not end the program at scale {scale}")
    for picture in taken:
        with open(picture, "rb") as png:
            header = png.read(24)
        print(f"screenshot: {picture} {int.from_bytes(header[16:20], 'big')}x{int.from_bytes(header[20:24], 'big')}")


if __name__ == "__main__":
    run_test("screenshots", main)
