#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the program on a headless mutter as a user would and reads what it shows, for the Wayland tests. It keeps
# one remote-desktop session of the compositor (the pointer, and a screen cast of the monitor), which lives as
# long as this process's connection to the session bus, so it runs beside the test and takes one command a line on
# standard input, its arguments separated by tabs, and answers each with one line: "ok" and what it found, or "error"
# and why. Commands:
#   move X Y                   the pointer to a screen point
#   click X Y                  the pointer to a screen point, then a left click there
#   keys NAME...               a chord: the keys (X keysym names) pressed in turn and let go in reverse order
#   window PID TITLE           "active|inactive width height" of the program's window whose title holds TITLE
#                              ("none" if there is none), its size that of its client area, from the accessibility
#                              tree
#   extents PID NAME...        "x y width height" of the showing control reached by following accessible names down
#                              the tree (a menu's title, then one of its items), in its window's coordinates
#   menu_height PID TITLE      the height of the menu bar of the window whose title holds TITLE
#   find RRGGBB X Y W H        "x y", the first pixel of that colour in the screen region, row by row ("none")
#   frame W H                  "x y", the screen point of the client area of a window of that size, without a menu
#                              bar, whose frame shows whole down both sides ("none"): on mutter Qt draws its own
#                              frame, a title bar and borders in its Fusion palette's grey
#   count RRGGBB X Y W H       how many pixels of the region have that colour
#   shot FILE                  the screen as a PNG picture
# The pictures come from the last frame of the screen cast, taken when the command arrives.
import struct
import sys
import zlib

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gio, GLib, Gst  # noqa: E402
import pyatspi  # noqa: E402

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
BUTTON_LEFT = 0x110  # the kernel's BTN_LEFT
FRAME_GREY = "efefef"  # Qt's own window frame under Fusion's palette


class Failure(Exception):
    pass


# X keysyms of the keys the tests press, by name.
KEYSYMS = {"Super_L": 0xFFEB, "h": 0x0068}


def keysym(name):
    if name not in KEYSYMS:
        raise Failure(f"no keysym for '{name}'")
    return KEYSYMS[name]


class Desktop:
    """The remote-desktop session: input goes in through it, the screen comes out through its screen cast."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop", REMOTE_DESKTOP, "CreateSession")[0]
        session_id = self.call(REMOTE_DESKTOP, self.session, "org.freedesktop.DBus.Properties", "Get",
                               GLib.Variant("(ss)", (REMOTE_DESKTOP + ".Session", "SessionId")))[0]
        cast = self.call(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast", SCREEN_CAST, "CreateSession",
                         GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)))[0]
        # The whole monitor: pointer positions given to the compositor are in this stream's coordinates.
        self.stream = self.call(SCREEN_CAST, cast, SCREEN_CAST + ".Session", "RecordMonitor",
                                GLib.Variant("(sa{sv})", ("", {})))[0]
        nodes = []
        self.bus.signal_subscribe(None, SCREEN_CAST + ".Stream", "PipeWireStreamAdded", self.stream, None,
                                  Gio.DBusSignalFlags.NONE, lambda *signal: nodes.append(signal[5][0]))
        self.input("Start")
        context = GLib.MainContext.default()
        deadline = GLib.get_monotonic_time() + 10_000_000
        while not nodes:
            if GLib.get_monotonic_time() > deadline:
                raise Failure("the screen cast did not start (is PipeWire running?)")
            context.iteration(False)
            GLib.usleep(10_000)
        Gst.init(None)
        self.pipeline = Gst.parse_launch(
            f"pipewiresrc path={nodes[0]} always-copy=true ! videoconvert ! video/x-raw,format=RGB ! "
            "appsink name=sink max-buffers=1 drop=true sync=false")
        self.sink = self.pipeline.get_by_name("sink")
        self.pipeline.set_state(Gst.State.PLAYING)
        self.sample = self.sink.emit("try-pull-sample", 10 * Gst.SECOND)
        if self.sample is None:
            raise Failure("the screen cast sent no picture")

    def call(self, name, path, interface, method, args=None):
        return self.bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, -1, None)

    def input(self, method, signature=None, *args):
        self.call(REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", method,
                  GLib.Variant(signature, args) if signature else None)

    def move(self, x, y):
        self.input("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def click(self, x, y):
        self.move(x, y)
        self.input("NotifyPointerButton", "(ib)", BUTTON_LEFT, True)
        self.input("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)

    def keys(self, names):
        """Presses the keys in turn, holding each down until all are pressed, then lets them go in reverse."""
        syms = [keysym(name) for name in names]
        for sym in syms:
            self.input("NotifyKeyboardKeysym", "(ub)", sym, True)
        for sym in reversed(syms):
            self.input("NotifyKeyboardKeysym", "(ub)", sym, False)

    def screen(self):
        """The newest picture of the screen: the stream sends one when something changed."""
        newer = self.sink.emit("try-pull-sample", 0)
        if newer is not None:
            self.sample = newer
        return Screen(self.sample)


class Screen:
    def __init__(self, sample):
        caps = sample.get_caps().get_structure(0)
        self.width, self.height = caps.get_value("width"), caps.get_value("height")
        buffer = sample.get_buffer()
        self.pixels = buffer.extract_dup(0, buffer.get_size())
        self.stride = len(self.pixels) // self.height

    def mask(self, colour):
        """One byte a pixel, row after row: 1 where the pixel has this colour (rrggbb), else 0."""
        wanted = bytes.fromhex(colour)
        rows = b"".join(self.pixels[y * self.stride:y * self.stride + 3 * self.width] for y in range(self.height))
        match = 0
        for channel in range(3):
            table = bytes(1 if value == wanted[channel] else 0 for value in range(256))
            plane = int.from_bytes(rows[channel::3].translate(table), "big")
            match = plane if channel == 0 else match & plane
        return match.to_bytes(self.width * self.height, "big")

    def region(self, x, y, w, h):
        x, y = max(x, 0), max(y, 0)
        return x, y, min(w, self.width - x), min(h, self.height - y)

    def find(self, colour, x, y, w, h):
        mask = self.mask(colour)
        x, y, w, h = self.region(x, y, w, h)
        for row in range(y, y + h):
            column = mask.find(1, row * self.width + x, row * self.width + x + w)
            if column >= 0:
                return f"{column - row * self.width} {row}"
        return "none"

    def count(self, colour, x, y, w, h):
        mask = self.mask(colour)
        x, y, w, h = self.region(x, y, w, h)
        return sum(mask.count(1, row * self.width + x, row * self.width + x + w) for row in range(y, y + h))

    def frame(self, w, h):
        """The client area of a window w x h framed as Qt frames it: a title bar whose rows are runs of the frame's
        grey exactly 3 + w + 3 wide, over borders 3 wide down both sides of the client area, h tall."""
        grey = self.mask(FRAME_GREY)
        outer = w + 6

        def is_grey(x, y, length):
            start = y * self.width + x
            return grey.count(1, start, start + length) == length

        for y in range(3, self.height - h):
            row = grey[y * self.width:(y + 1) * self.width]
            at = row.find(b"\x01" * outer)
            while at >= 0:
                bounded = (at == 0 or row[at - 1] == 0) and (at + outer == self.width or row[at + outer] == 0)
                # The last row of the title bar: the client area starts below it.
                if bounded and not is_grey(at + 3, y + 1, w) and is_grey(at, y - 3, outer):
                    if all(is_grey(at, y + 1 + k, 3) and is_grey(at + 3 + w, y + 1 + k, 3) for k in range(h)):
                        return f"{at + 3} {y + 1}"
                at = row.find(b"\x01" * outer, at + 1)
        return "none"

    def save(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = b"".join(b"\0" + self.pixels[y * self.stride:y * self.stride + 3 * self.width]
                        for y in range(self.height))
        with open(path, "wb") as picture:
            header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
            picture.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                          + chunk(b"IEND", b""))


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            # A screen reader's cache would miss what changed since the last look.
            app.clear_cache()
            return app
    return None


def window_titled(pid, title):
    app = application(pid)
    return app and next((w for w in app if w is not None and title in w.name), None)


def showing_named(root, name):
    def wanted(a):
        if a is None or a.name != name or not a.getState().contains(pyatspi.STATE_SHOWING):
            return False
        e = a.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return e.width > 0 and e.height > 0
    return pyatspi.findDescendant(root, wanted)


def extents(pid, names):
    found = application(pid)
    for name in names:
        if found is None:
            return "none"
        found = showing_named(found, name)
    if found is None:
        return "none"
    e = found.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return f"{e.x} {e.y} {e.width} {e.height}"


def window(pid, title):
    found = window_titled(pid, title)
    if found is None:
        return "none"
    e = found.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    active = "active" if found.getState().contains(pyatspi.STATE_ACTIVE) else "inactive"
    return f"{active} {e.width} {e.height}"


def menu_height(pid, title):
    found = window_titled(pid, title)
    bar = found and pyatspi.findDescendant(found, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_BAR)
    if not bar:
        raise Failure(f"no menu bar in a window titled like '{title}'")
    return str(bar.queryComponent().getExtents(pyatspi.WINDOW_COORDS).height)


def answer(desktop, command, args):
    if command == "move":
        desktop.move(*map(int, args))
    elif command == "click":
        desktop.click(*map(int, args))
    elif command == "keys":
        desktop.keys(args)
    elif command == "window":
        return window(int(args[0]), args[1])
    elif command == "extents":
        return extents(int(args[0]), args[1:])
    elif command == "menu_height":
        return menu_height(int(args[0]), args[1])
    elif command == "find":
        return desktop.screen().find(args[0], *map(int, args[1:]))
    elif command == "count":
        return str(desktop.screen().count(args[0], *map(int, args[1:])))
    elif command == "frame":
        return desktop.screen().frame(*map(int, args))
    elif command == "shot":
        desktop.screen().save(args[0])
    else:
        raise Failure(f"unknown command {command}")
    return ""


def main():
    try:
        desktop = Desktop()
    except (Failure, GLib.Error) as error:
        print(f"error {error}", flush=True)
        sys.exit(1)
    print("ok ready", flush=True)
    for line in sys.stdin:
        command, *args = line.rstrip("\n").split("\t")
        try:
            print(f"ok {answer(desktop, command, args)}".rstrip(), flush=True)
        except (Failure, GLib.Error, TypeError, ValueError) as error:
            print(f"error {command}: {error}", flush=True)


main()
