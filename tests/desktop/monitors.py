#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two monitors side by side below a panel, the table maximized on the second: the detail window opens with its frame at
# the top-left of that monitor, below the panel, and the information window centred on it. Both follow the table to
# the other monitor; an open detail window stays where it is. When the table's monitor goes, the table and the open
# windows come back on the one that is left, and a new window opens there. Run with "scaled", the right monitor is at
# twice the scale of the left, and each window keeps its design there, twice as many pixels each way.
#   monitors.py x11-monitors PROGRAM HELPER_DIR [scaled]
# X11 only: only there does a program place its windows.
import sys

from driver import Failure, run_test
from steps import INFORMATION, TABLE

DESIGN_SIZE = (608, 386)


def frame(d, title):
    shown = d.backend.frame_rect(title)
    if shown is None:
        raise Failure(f"no frame of '{title}' shows")
    return shown


def on_monitor(rect, monitor):
    x, y, w, h = rect
    mx, my, mw, mh = monitor
    return mx <= x and my <= y and x + w <= mx + mw and y + h <= my + mh


def usable(d, monitor):
    """The monitor's area below the panel."""
    x, y, w, h = d.backend.monitors[monitor]
    return x, y + d.backend.panel, w, h - d.backend.panel


def table_id(d):
    return d.listed_window(TABLE)["id"]


def move_table(d, monitor):
    d.backend.move_to_monitor(table_id(d), monitor)
    d.expect(5, lambda: on_monitor(frame(d, TABLE), d.backend.monitors[monitor])
             and d.listed_window(TABLE)["maximized"],
             f"the table is not maximized on the {monitor} monitor: its frame is at {frame(d, TABLE)}")
    d.expect(5, lambda: d.window(TABLE).active, "the moved table does not have the keyboard")


def open_next_element(d, key):
    """Moves through the table with a key and opens the element with Space: the keyboard's way, which works at any
    scale. Returns the detail window's title."""
    before = d.focused_name(d.window(TABLE))
    d.keys(key)
    d.expect(5, lambda: d.focused_name(d.window(TABLE)) not in (None, before), f"{key} did not move from {before}")
    name = d.focused_name(d.window(TABLE)).split(", ")[0]
    d.keys("space")
    d.expect(10, lambda: d.window(name) is not None and d.backend.frame_rect(name) is not None,
             f"Space on {name} opened no window")
    return name


def expect_detail_at(d, title, monitor, scale):
    x, y, _, _ = usable(d, monitor)
    d.expect(5, lambda: frame(d, title)[:2] == (x, y),
             f"the detail window's frame is at {frame(d, title)[:2]}, not at the {monitor} monitor's top-left {(x, y)} "
             "below the panel")
    size = (d.listed_window(title)["width"], d.listed_window(title)["height"])
    if size != (DESIGN_SIZE[0] * scale, DESIGN_SIZE[1] * scale):
        raise Failure(f"the detail window's client area is {size} on the {monitor} monitor at scale {scale}")


def open_information(d, monitor, scale=1):
    """Help's first item from the keyboard: F10, Right to Βοήθεια, Return. The window shows centred on the monitor,
    below the panel; Return closes it. The program places the window in its own pixels, `scale` of the monitor's each
    way, and the frame's extents in whole ones, rounded up: that far off is as near as it gets."""
    d.keys("F10")
    d.expect(5, lambda: d.control(d.window(TABLE), "Αρχείο", "Έξοδος") is not None, "F10 opened no File menu")
    d.keys("Right")
    d.expect(5, lambda: d.control(d.window(TABLE), "Βοήθεια", INFORMATION) is not None, "Right opened no Help menu")
    d.keys("Return")
    d.expect(10, lambda: d.window(INFORMATION) is not None and d.backend.frame_rect(INFORMATION) is not None,
             "the information window did not open")
    x, y, w, h = frame(d, INFORMATION)
    ux, uy, uw, uh = usable(d, monitor)
    off = ((2 * x + w) - (2 * ux + uw)) / 2, ((2 * y + h) - (2 * uy + uh)) / 2
    if abs(off[0]) > scale or abs(off[1]) > scale:
        raise Failure(f"the information window's frame {(x, y, w, h)} is not centred on the {monitor} monitor below "
                      f"the panel {(ux, uy, uw, uh)}")
    d.expect(5, lambda: d.window(INFORMATION).active, "the information window did not take the keyboard")
    d.keys("Return")
    d.expect_held(1, lambda: d.window(TABLE) is not None and d.window(INFORMATION) is None,
                  "Return did not close the information window")


def main(d, desktop):
    scaled = sys.argv[4:] == ["scaled"]
    # Qt takes the factors in the order it lists the monitors: left, right.
    d.start_program(environment={"QT_SCREEN_SCALE_FACTORS": "1;2"} if scaled else None)
    right_scale = 2 if scaled else 1
    if not on_monitor(frame(d, TABLE), d.backend.monitors["left"]):
        raise Failure(f"the table did not start on the primary, left monitor: its frame is at {frame(d, TABLE)}")

    move_table(d, "right")
    d.keys("Home")
    helium = open_next_element(d, "Tab")
    expect_detail_at(d, helium, "right", right_scale)
    open_information(d, "right", right_scale)

    # Back on the left monitor, the table takes the new windows with it; the open detail window stays.
    move_table(d, "left")
    open_information(d, "left")
    shown = open_next_element(d, "Tab")
    expect_detail_at(d, shown, "right", right_scale)
    d.keys("F6")
    d.expect(5, lambda: d.window(shown).active, "F6 did not take the keyboard into the detail window")
    d.close_active()
    d.expect_held(1, lambda: d.window(TABLE) is not None and d.window(shown) is None, "the detail window did not close")
    d.expect(5, lambda: d.window(TABLE).active, "the table did not take the keyboard back")
    shown = open_next_element(d, "Tab")
    expect_detail_at(d, shown, "left", 1)

    # The table's monitor goes: the table and the detail window come back on the left one, and so do new windows.
    move_table(d, "right")
    d.backend.remove_monitor("right")
    left = d.backend.monitors["left"]
    d.expect(10, lambda: on_monitor(frame(d, TABLE), left), f"the table stayed at {frame(d, TABLE)}, off the monitors")
    d.expect(10, lambda: on_monitor(frame(d, shown), left),
             f"the detail window stayed at {frame(d, shown)}, off the monitors")
    if not d.window(TABLE).active:
        d.click_at(left[0] + left[2] - 20, left[1] + left[3] - 20)
        d.expect(5, lambda: d.window(TABLE).active, "a click on the table did not give it the keyboard")
    open_information(d, "left")
    if d.standard_error():
        raise Failure(f"the program wrote to its standard error: {d.standard_error()[:500]}")


if __name__ == "__main__":
    run_test("monitors", main)
