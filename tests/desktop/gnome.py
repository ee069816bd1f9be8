# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# GNOME's compositor, mutter, headless on a virtual monitor: the pointer and keys go in through its remote-desktop
# interface, and the screen comes out through its screen cast over PipeWire. mutter tells no client where its windows
# stand: a window is found on the screen by the frame Qt draws around it there.
import os
import re
import select
import subprocess
import time

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gio, GLib, Gst  # noqa: E402

from common import WAIT_SCALE, Failure, Screen, bus_name_owned, painted_popups, wait_for  # noqa: E402
from desktop import Desktop  # noqa: E402

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
BUTTON_LEFT = 0x110  # the kernel's BTN_LEFT
FRAME_GREY = "efefef"  # Qt's own window frame under Fusion's palette

# X keysyms of the keys the tests press, by name; a single letter or digit is its own.
KEYSYMS = {"Super_L": 0xFFEB, "Alt_L": 0xFFE9, "Control_L": 0xFFE3, "Shift_L": 0xFFE1, "Return": 0xFF0D,
           "Escape": 0xFF1B, "Tab": 0xFF09, "space": 0x20, "BackSpace": 0xFF08, "Delete": 0xFFFF, "Left": 0xFF51,
           "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Home": 0xFF50, "End": 0xFF57, "Prior": 0xFF55,
           "Next": 0xFF56, "Menu": 0xFF67}
KEYSYMS.update({f"F{n}": 0xFFBD + n for n in range(1, 13)})


def picture_size(caps):
    """Width and height from the caps' text ("video/x-raw, format=(string)RGB, width=(int)1280, ..."), which every
    GStreamer release writes alike; its structure's accessors differ between the Python bindings of 1.22 and 1.26."""
    size = [re.search(rf"\b{name}=\(int\)(\d+)", caps) for name in ("width", "height")]
    if not all(size):
        raise Failure(f"the screen cast's picture has no size: {caps}")
    return int(size[0].group(1)), int(size[1].group(1))


def mutter_major():
    """mutter's major version (43 on Debian 12, 48 on Debian 13), where a behaviour is not told by what it offers."""
    found = re.search(r"mutter (\d+)", subprocess.run(["mutter", "--version"], capture_output=True, text=True).stdout)
    return int(found.group(1)) if found else 0


def keysym(name):
    if len(name) == 1 and name.isascii() and name.isalnum():
        return ord(name.lower())
    if name not in KEYSYMS:
        raise Failure(f"no keysym for '{name}'")
    return KEYSYMS[name]


class GnomeDesktop(Desktop):
    name = "gnome"
    # GNOME's own keys: Super+H hides the active window, Alt+F4 closes it.
    minimize_keys = ("Super_L", "h")
    close_keys = ("Alt_L", "F4")
    maximize_keys = ("Super_L", "Up")

    def __init__(self, processes, runtime_dir):
        self.processes = processes
        self.runtime_dir = runtime_dir
        if mutter_major() >= 48:
            self.keys_after_activation_lost_reason = (
                "mutter 48 at times takes Shift+F10 pressed at once after F6 activated the window for nothing (about "
                "one run in six, the window shown active, the cause not found), which a user would press again")
        # Qt paints the frame in its palette's window colour: a test that gives the program another palette says so.
        self.frame_colour = FRAME_GREY

    def start(self):
        """PipeWire (the screen cast's way out, and the frame of reference for pointer positions), its session
        manager, then mutter on a virtual monitor and a display name of its own."""
        pipewire = self.processes.start("pipewire", ["pipewire"])
        if not wait_for(10, lambda: os.path.exists(os.path.join(self.runtime_dir, "pipewire-0"))):
            raise Failure(f"PipeWire did not start: {self.processes.log_tail(pipewire)}")
        self.processes.start("wireplumber", ["wireplumber"])
        display = "periodic-gnome"
        mutter = self.processes.start("mutter", ["mutter", "--headless", "--wayland", "--no-x11",
                                                 "--virtual-monitor", "1280x1024", "--wayland-display", display])

        def settled():
            return mutter.poll() is not None or (
                os.path.exists(os.path.join(self.runtime_dir, display)) and bus_name_owned(REMOTE_DESKTOP))

        wait_for(30, settled)
        if mutter.poll() is not None or not settled():
            raise Failure(f"mutter did not come up: {self.processes.log_tail(mutter)}")
        os.environ["WAYLAND_DISPLAY"] = display
        self._start_remote_desktop()

    def _start_remote_desktop(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self._call(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop", REMOTE_DESKTOP,
                                  "CreateSession")[0]
        session_id = self._call(REMOTE_DESKTOP, self.session, "org.freedesktop.DBus.Properties", "Get",
                                GLib.Variant("(ss)", (REMOTE_DESKTOP + ".Session", "SessionId")))[0]
        cast = self._call(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast", SCREEN_CAST, "CreateSession",
                          GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)))[0]
        # The whole monitor: pointer positions given to the compositor are in this stream's coordinates.
        self.stream = self._call(SCREEN_CAST, cast, SCREEN_CAST + ".Session", "RecordMonitor",
                                 GLib.Variant("(sa{sv})", ("", {})))[0]
        nodes = []
        self.bus.signal_subscribe(None, SCREEN_CAST + ".Stream", "PipeWireStreamAdded", self.stream, None,
                                  Gio.DBusSignalFlags.NONE, lambda *signal: nodes.append(signal[5][0]))
        self._input("Start")
        context = GLib.MainContext.default()
        if not wait_for(10, lambda: (context.iteration(False), bool(nodes))[1]):
            raise Failure("the screen cast did not start (is PipeWire running?)")
        Gst.init(None)
        self.pipeline = Gst.parse_launch(
            f"pipewiresrc path={nodes[0]} always-copy=true ! videoconvert ! video/x-raw,format=RGB ! "
            "appsink name=sink max-buffers=1 drop=true sync=false")
        self.sink = self.pipeline.get_by_name("sink")
        self.pipeline.set_state(Gst.State.PLAYING)
        self.sample = self.sink.emit("try-pull-sample", 10 * Gst.SECOND)
        if self.sample is None:
            raise Failure("the screen cast sent no picture")
        # mutter makes the session's keyboard with its first key, and gives it a focus only after that key: a key
        # pressed before any window shows has nothing to lose.
        self.keys("Shift_L")

    def stop(self):
        if getattr(self, "pipeline", None) is not None:
            self.pipeline.set_state(Gst.State.NULL)
            self.pipeline = None

    def _call(self, name, path, interface, method, args=None):
        return self.bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, -1, None)

    def _input(self, method, signature=None, *args):
        self._call(REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", method,
                   GLib.Variant(signature, args) if signature else None)

    def move(self, x, y):
        self._input("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def click(self, x, y):
        self.move(x, y)
        self._input("NotifyPointerButton", "(ib)", BUTTON_LEFT, True)
        self._input("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)

    def press(self, x, y):
        self.move(x, y)
        self._input("NotifyPointerButton", "(ib)", BUTTON_LEFT, True)

    def release(self):
        self._input("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)

    def keys(self, *names):
        syms = [keysym(name) for name in names]
        for sym in syms:
            self._input("NotifyKeyboardKeysym", "(ub)", sym, True)
        for sym in reversed(syms):
            self._input("NotifyKeyboardKeysym", "(ub)", sym, False)

    def screen(self):
        """The newest picture: the stream sends one when something changed."""
        newer = self.sink.emit("try-pull-sample", 0)
        if newer is not None:
            self.sample = newer
        width, height = picture_size(self.sample.get_caps().to_string())
        buffer = self.sample.get_buffer()
        pixels = buffer.extract_dup(0, buffer.get_size())
        return Screen(width, height, pixels, len(pixels) // height)

    def client_area(self, window):
        """Where the client area of `window` (its title and size from the accessibility tree) stands on the screen,
        or None where its frame does not show whole: Qt frames it with a title bar whose rows are runs of the frame's
        grey 3 + w + 3 wide, over borders 3 wide down both sides."""
        screen = self.screen()
        w, h = window.width, window.height
        outer = w + 6
        # A maximized window's frame fills the screen, its borders as wide at the bottom as at the sides; its menu bar
        # has the frame's grey, so that its title bar shows no lower edge.
        if outer == screen.width and h + 3 < screen.height:
            return 3, screen.height - 3 - h
        grey = screen.mask(self.frame_colour)

        def is_grey(x, y, length):
            start = y * screen.width + x
            return grey.count(1, start, start + length) == length

        for y in range(3, screen.height - h):
            row = grey[y * screen.width:(y + 1) * screen.width]
            # Every place where the frame's width fits in a run of grey: the title bar may run on into grey beside it
            # (another window's title bar, for one at the top of the screen).
            start = row.find(1)
            while start >= 0:
                end = row.find(0, start)
                end = screen.width if end < 0 else end
                for at in range(start, end - outer + 1):
                    # The last row of the title bar: the client area starts below it.
                    # The bottom border, where it is on the screen, tells the title bar's last row from a row of
                    # its title where the frame's colour runs on above it (a menu bar painted alike).
                    if not is_grey(at + 3, y + 1, w) and is_grey(at, y - 3, outer) and all(
                            is_grey(at, y + 1 + k, 3) and is_grey(at + 3 + w, y + 1 + k, 3) for k in range(h)) and (
                            y + 1 + h >= screen.height or is_grey(at + 3, y + 1 + h, w)):
                        return at + 3, y + 1
                start = row.find(1, end)
        return None

    def stack(self):
        """mutter tells no client how it stacks the windows."""
        return None

    def read_clipboard(self, mime_type):
        """What the clipboard holds in this type, or None where no program offers it so. mutter lets only the
        focused client read it, but also the remote-desktop session, whose client reads it as a remote user's."""
        if not getattr(self, "clipboard_enabled", False):
            self._input("EnableClipboard", "(a{sv})", {})
            self.clipboard_enabled = True
        try:
            reply, handles = self.bus.call_with_unix_fd_list_sync(
                REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", "SelectionRead",
                GLib.Variant("(s)", (mime_type,)), GLib.VariantType("(h)"), Gio.DBusCallFlags.NONE, 10000, None, None)
        except GLib.Error as error:
            # No program offers a clipboard: mutter's own answer for that. Any other error is one.
            if error.matches(Gio.DBusError.quark(), Gio.DBusError.FILE_NOT_FOUND):
                return None
            raise Failure(f"mutter did not hand out the clipboard: {error.message}")
        fd = handles.get(reply.unpack()[0])
        data = b""
        try:
            deadline = time.monotonic() + 10 * WAIT_SCALE
            while True:
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([fd], [], [], left)[0]:
                    raise Failure(f"the clipboard's {mime_type} did not arrive whole within 10 s")
                chunk = os.read(fd, 65536)
                if not chunk:
                    return data.decode(errors="replace")
                data += chunk
        finally:
            os.close(fd)

    def popups(self, pid):
        """mutter lists no client's pop-ups to another: they are found by what they paint on the screen."""
        return painted_popups(self.screen())
