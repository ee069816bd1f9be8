# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# KDE's compositor, KWin, headless on a virtual screen. The pointer and keys go in through KWin's fake-input protocol
# (kwin_input, a small Wayland client of ours), the screen comes out through its screenshot interface, and a KWin
# script (kwin_stack.js) tells which windows it manages, bottom to top, with their frames.
# KWin offers its screenshot interface only where it composites with OpenGL. KWin 6 does so only on a DRM render
# node, which a machine without a GPU lacks: it composites with QPainter and leaves the interface out. There KWin runs
# nested instead, its one output a window on a screen of Xvfb's own, and what it paints is read from that screen.
import ctypes
import itertools
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

from common import WAIT_SCALE, Failure, Screen, wait_for
from desktop import Desktop

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1280, 1024
UNSET = object()
INSTANCES = itertools.count(1)
KWIN = "org.kde.KWin"
SCREENSHOT = "org.kde.KWin.ScreenShot2"
STACK_INTERFACE = "org.example.PeriodicTable.Tests.KWinStack"
STACK_PATH = "/org/example/PeriodicTable/Tests/KWinStack"
STACK_XML = f"""<node><interface name="{STACK_INTERFACE}">
  <method name="Report"><arg type="s" name="token" direction="in"/><arg type="s" name="json" direction="in"/></method>
</interface></node>"""
START_SECONDS = 30
ANSWER_SECONDS = 10

# Linux key codes (input-event-codes.h) of the keys the tests press, by X keysym name; KWin maps them through a US
# layout, which it is given.
KEY_CODES = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "Control_L": 29, "Shift_L": 42, "Alt_L": 56, "space": 57,
    "Super_L": 125, "Meta_L": 125, "Menu": 127, "Up": 103, "Prior": 104, "Left": 105, "Right": 106, "Down": 108,
    "Next": 109, "Home": 102, "End": 107, "Delete": 111, "F11": 87, "F12": 88,
}
KEY_CODES.update({f"F{n}": 58 + n for n in range(1, 11)})
KEY_CODES.update({str(n): 1 + n for n in range(1, 10)})
KEY_CODES["0"] = 11
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    KEY_CODES.update({letter: first + i for i, letter in enumerate(row)})

# QImage formats KWin may hand a screenshot in, and where red, green and blue sit in each 4-byte pixel.
PIXEL_LAYOUTS = {4: (2, 1, 0), 5: (2, 1, 0), 6: (2, 1, 0), 17: (0, 1, 2), 18: (0, 1, 2), 19: (0, 1, 2)}

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _end_with_parent(parent):
    # A child ends when the test's process does, however that ends; one whose parent already went ends at once.
    def prepare():
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
        if os.getppid() != parent:
            os._exit(1)
    return prepare


def key_code(name):
    if name not in KEY_CODES:
        raise Failure(f"no key code for '{name}'")
    return KEY_CODES[name]


def to_rgb(data, width, height, stride, image_format):
    """Packed RGB of a raw QImage of 4 bytes a pixel."""
    if image_format not in PIXEL_LAYOUTS:
        raise Failure(f"KWin's screenshot came in QImage format {image_format}, which the tests do not read")
    if len(data) < stride * (height - 1) + 4 * width:
        raise Failure(f"KWin's screenshot has {len(data)} bytes, short of {width}x{height} at stride {stride}")
    rows = data if stride == 4 * width else b"".join(data[y * stride:y * stride + 4 * width] for y in range(height))
    rgb = bytearray(3 * width * height)
    for channel, offset in enumerate(PIXEL_LAYOUTS[image_format]):
        rgb[channel::3] = rows[offset::4]
    return bytes(rgb)


def kwin_major():
    """KWin's major version, from its package's ("4:6.3.6-1"): kwin_wayland carries a file capability that a test
    running it for its --version may not be let to use. 0 where the package is not installed."""
    told = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "kwin-wayland"], capture_output=True, text=True).stdout
    found = re.match(r"(?:\d+:)?(\d+)\.", told)
    return int(found.group(1)) if found else 0


class KdeDesktop(Desktop):
    name = "kde"
    # KWin's default shortcuts for Minimize Window and Close Window.
    minimize_keys = ("Super_L", "Next")
    close_keys = ("Alt_L", "F4")
    maximize_keys = ("Super_L", "Prior")

    def __init__(self, processes, runtime_dir, helper_dir):
        self.processes = processes
        self.runtime_dir = runtime_dir
        self.helper_dir = helper_dir
        self.home = None
        self.kwin = None
        self.helper = None
        self.helper_output = b""
        self.bus = None
        self.registration = None
        self.context = None
        self.reports = {}
        self.tokens = itertools.count(1)
        self.saved_display = UNSET
        # The X server KWin's output is a window of, where KWin runs nested.
        self.output_screen = None
        if kwin_major() >= 6:
            self.close_races_lost_reason = (
                "KWin 6.3 at times closes the table as well when Alt+F4 closes a window of the held program and a "
                "click on the table follows at once (2 runs in 10 here, and 3 in 8 before this check waited for KWin "
                "to show the window active; never with WAYLAND_DEBUG on; the cause is not found)")

    # Starting and stopping.

    def start(self):
        try:
            if not os.access(self._helper_path(), os.X_OK):
                raise Failure(f"no input helper at {self._helper_path()}: build kwin_input first")
            self.home = tempfile.mkdtemp(prefix="kde-", dir=self.runtime_dir)
            self.display = f"wayland-kde-{os.getpid()}-{next(INSTANCES)}"
            self._connect_bus()
            self._start_kwin()
            self.saved_display = os.environ.get("WAYLAND_DISPLAY")
            os.environ["WAYLAND_DISPLAY"] = self.display
            self._start_helper()
        except BaseException:
            self.stop()
            raise

    def _start_kwin(self):
        # The package's binary carries a file capability that a container may refuse to run; a copy has none.
        # KWin takes its own platform plugin only under the name kwin_wayland.
        binary = os.path.join(self.home, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", binary)
        self._write_settings()
        self._run_kwin([binary, "--virtual"])
        if self._owner_pid(SCREENSHOT) == self.kwin.pid:
            return
        self._end(self.kwin, whole_group=True)
        from x11 import X11Desktop
        self.output_screen = X11Desktop(self.processes, self.runtime_dir)
        self.output_screen.start_server()
        self._run_kwin([binary, "--x11-display", self.output_screen.display])

    def _run_kwin(self, backend):
        """Starts KWin on `backend` and waits until it serves: its Wayland socket and D-Bus interfaces, the
        screenshot one as well unless it has said that it cannot offer it."""
        with open(os.path.join(self.home, "kwin.log"), "ab") as log:
            self.kwin = subprocess.Popen(
                [*backend, "--no-lockscreen", "--width", str(WIDTH), "--height", str(HEIGHT), "--socket", self.display],
                env=self._kwin_environment(), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_end_with_parent(os.getpid()), start_new_session=True)
        wait_for(START_SECONDS, lambda: self.kwin.poll() is not None or self._kwin_serves() or self._bus_taken())
        if self._bus_taken():
            raise Failure(f"another process (pid {self._owner_pid(KWIN)}) has {KWIN} on this session bus")
        if self.kwin.poll() is not None or not self._kwin_serves():
            state = f"ended with status {self.kwin.returncode}" if self.kwin.poll() is not None else "is not serving"
            raise Failure(f"KWin {state} after {START_SECONDS} s; its last words:\n{self.kwin_log_tail()}")

    def _kwin_environment(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET")}
        env.update({
            # Lets our helper use the fake-input protocol, which KWin otherwise keeps for KDE Connect.
            "KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
            # KWin reads no settings of the user's: its own, and the desktop file granting our screenshots.
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XKB_DEFAULT_LAYOUT": "us", "XKB_DEFAULT_VARIANT": "", "XKB_DEFAULT_OPTIONS": "",
        })
        return env

    def _write_settings(self):
        config = os.path.join(self.home, "config")
        applications = os.path.join(self.home, "data", "applications")
        os.makedirs(config)
        os.makedirs(applications)
        os.makedirs(os.path.join(self.home, "cache"))
        # No animations: what a screenshot shows is where things have settled.
        with open(os.path.join(config, "kdeglobals"), "w") as settings:
            settings.write("[KDE]\nAnimationDurationFactor=0\n")
        # KWin grants its screenshot interface to the program whose desktop file lists it, found by the caller's
        # executable. This process is a Python interpreter, which has a desktop file of its own in the system's
        # applications; ours, of the same name, stands in for it before this KWin only.
        interpreter = os.path.realpath("/proc/self/exe")
        with open(os.path.join(applications, os.path.basename(interpreter) + ".desktop"), "w") as entry:
            entry.write("[Desktop Entry]\nType=Application\nName=periodic-table tests\nNoDisplay=true\n"
                        f"Exec={interpreter}\nX-KDE-DBUS-Restricted-Interfaces={SCREENSHOT}\n")

    def _kwin_serves(self):
        """Whether our KWin accepts Wayland clients and has its D-Bus interfaces, the screenshot one last (where
        KWin runs nested, its output is read from the X server instead)."""
        if not (self._socket_accepts() and self._owner_pid(KWIN) == self.kwin.pid):
            return False
        return self.output_screen is not None or self._owner_pid(SCREENSHOT) == self.kwin.pid \
            or not self._screenshots_supported()

    def _screenshots_supported(self):
        """Whether KWin says it can run its screenshot effect, which makes the screenshot interface; True while it
        cannot answer yet."""
        try:
            reply = self.bus.call_sync(KWIN, "/Effects", "org.kde.kwin.Effects", "isEffectSupported",
                                       GLib.Variant("(s)", ("screenshot",)), GLib.VariantType("(b)"),
                                       Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]
        except GLib.Error:
            return True

    def _bus_taken(self):
        return self._owner_pid(KWIN) not in (None, self.kwin.pid)

    def _socket_accepts(self):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(os.path.join(self.runtime_dir, self.display))
                return True
            except OSError:
                return False

    def _owner_pid(self, name):
        try:
            reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                  GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]
        except GLib.Error:
            return None

    def _connect_bus(self):
        # A connection of our own, its calls served in a main context of our own: the stack script's answer comes
        # in as a call to us, and nothing else of the test's waits on it.
        self.bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.context = GLib.MainContext.new()
        self.context.push_thread_default()
        try:
            interface = Gio.DBusNodeInfo.new_for_xml(STACK_XML).interfaces[0]
            self.registration = self.bus.register_object(STACK_PATH, interface, self._on_report, None, None)
        finally:
            self.context.pop_thread_default()

    def _helper_path(self):
        return os.path.join(self.helper_dir, "kwin_input")

    def _start_helper(self):
        with open(os.path.join(self.home, "kwin_input.log"), "wb") as log:
            self.helper = subprocess.Popen([self._helper_path()], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                           stderr=log, preexec_fn=_end_with_parent(os.getpid()))
        self._expect_ok("connecting")

    def stop(self):
        self._stop_helper()
        if self.registration:
            self.bus.unregister_object(self.registration)
            self.registration = None
        if self.bus:
            self.bus.close_sync(None)
            self.bus = None
        if self.kwin:
            self._end(self.kwin, whole_group=True)
            self.kwin = None
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
            self.home = None
        if self.saved_display is not UNSET:
            if self.saved_display is None:
                os.environ.pop("WAYLAND_DISPLAY", None)
            else:
                os.environ["WAYLAND_DISPLAY"] = self.saved_display
            self.saved_display = UNSET

    def _stop_helper(self):
        if self.helper:
            # The end of its input ends it.
            try:
                self.helper.stdin.close()
            except OSError:
                pass
            self._end(self.helper)
            self.helper.stdout.close()
            self.helper = None

    @staticmethod
    def _end(process, whole_group=False):
        """Asks the process to end and kills it after 10 s; with its process group, so nothing it started stays."""
        def signal_it(number):
            try:
                os.killpg(process.pid, number) if whole_group else process.send_signal(number)
            except ProcessLookupError:
                pass

        if process.poll() is None:
            signal_it(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                signal_it(signal.SIGKILL)
                process.wait()
        if whole_group:
            signal_it(signal.SIGKILL)  # what it started and left behind in its group

    def kwin_log_tail(self, lines=10):
        try:
            with open(os.path.join(self.home, "kwin.log"), errors="replace") as log:
                return "".join(log.readlines()[-lines:]).strip()
        except (OSError, TypeError):
            return ""

    # Input.

    def _send(self, command):
        if self.helper is None or self.helper.poll() is not None:
            raise Failure(f"the input helper is not running (for '{command}')")
        self.helper.stdin.write(command.encode() + b"\n")
        self.helper.stdin.flush()
        self._expect_ok(command)

    def _expect_ok(self, command):
        answer = self._helper_line()
        if answer != "ok":
            raise Failure(f"KWin's fake input, on '{command}': {answer or 'no answer'}")

    def _helper_line(self):
        deadline = time.monotonic() + ANSWER_SECONDS * WAIT_SCALE
        stdout = self.helper.stdout.fileno()
        while b"\n" not in self.helper_output:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([stdout], [], [], left)[0]:
                return None
            chunk = os.read(stdout, 4096)
            if not chunk:
                return None
            self.helper_output += chunk
        line, self.helper_output = self.helper_output.split(b"\n", 1)
        return line.decode(errors="replace")

    def move(self, x, y):
        self._send(f"move {int(x)} {int(y)}")

    def click(self, x, y):
        self.move(x, y)
        self._send("button 1")
        self._send("button 0")

    def press(self, x, y):
        self.move(x, y)
        self._send("button 1")

    def release(self):
        self._send("button 0")

    def keys(self, *names):
        codes = [key_code(name) for name in names]
        for code in codes:
            self._send(f"key {code} 1")
        for code in reversed(codes):
            self._send(f"key {code} 0")

    # What the screen shows.

    def screenshot(self):
        """(width, height, packed RGB) of the whole screen, without the pointer."""
        read, write = os.pipe()
        try:
            # The list keeps a copy of the write end; both must be closed for the picture's end to show.
            handles = Gio.UnixFDList()
            handles.append(write)
            os.close(write)
            reply = self._capture(handles)
            del handles
            data = self._read_all(read)
        finally:
            os.close(read)
        info = reply.unpack()[0]
        if info.get("type") != "raw":
            raise Failure(f"KWin's screenshot is of type '{info.get('type')}', not raw")
        width, height = info["width"], info["height"]
        return width, height, to_rgb(data, width, height, info["stride"], info["format"])

    def screen(self):
        if self.output_screen is not None:
            return self.output_screen.screen()
        return Screen(*self.screenshot())

    def client_area(self, window):
        """(x, y) of the client area of the program's window with this title, as KWin places it, or None where it
        is minimized or not there."""
        title = " ".join(window.title.split())
        shown = [w for w in self.windows() if w["title"] == title and not w["minimized"]]
        return (shown[-1]["x"], shown[-1]["y"]) if shown else None

    def _capture(self, handles):
        options = {"include-cursor": GLib.Variant("b", False), "native-resolution": GLib.Variant("b", True)}
        try:
            reply, _ = self.bus.call_with_unix_fd_list_sync(
                KWIN, "/org/kde/KWin/ScreenShot2", SCREENSHOT, "CaptureWorkspace",
                GLib.Variant("(a{sv}h)", (options, 0)), GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE,
                ANSWER_SECONDS * 1000, handles, None)
        except GLib.Error as error:
            raise Failure(f"KWin took no screenshot: {error.message}")
        return reply

    @staticmethod
    def _read_all(fd):
        deadline = time.monotonic() + ANSWER_SECONDS * WAIT_SCALE
        chunks = []
        while True:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Failure(f"KWin's screenshot did not arrive whole within {ANSWER_SECONDS} s")
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                return b"".join(chunks)
            chunks.append(chunk)

    # Windows.

    def windows(self):
        """The windows KWin manages, bottom to top. KWin keeps titles simplified: runs of white space become one
        space and none leads or trails."""
        return [self._window(entry) for entry in json.loads(self._script_report("kwin_stack.js"))]

    def popups(self, pid):
        """(x, y, width, height) of each pop-up of the process that shows (a tooltip, a menu), bottom to top: KWin
        lists them with their place, as kwin_popups.js reports."""
        return [tuple(entry["frame"]) for entry in json.loads(self._script_report("kwin_popups.js"))
                if entry["pid"] == pid]

    def _script_report(self, name):
        """Runs one of our KWin scripts once; its answer, a JSON text."""
        token = str(next(self.tokens))
        plugin = f"periodic-table-stack-{os.getpid()}-{token}"
        script = os.path.join(self.home, plugin + ".js")
        with open(os.path.join(HERE, name)) as template, open(script, "w") as filled:
            filled.write(template.read().replace("@SERVICE@", self.bus.get_unique_name())
                         .replace("@PATH@", STACK_PATH).replace("@TOKEN@", token))
        self._kwin_call("/Scripting", "org.kde.kwin.Scripting", "loadScript", GLib.Variant("(ss)", (script, plugin)))
        try:
            self._kwin_call("/Scripting", "org.kde.kwin.Scripting", "start")
            report = self._wait_for_report(token)
        finally:
            self._kwin_call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (plugin,)))
            os.remove(script)
        return report

    @staticmethod
    def _window(entry):
        x, y, width, height = entry["client"]
        return {"title": entry["title"], "x": x, "y": y, "width": width, "height": height,
                "frame": tuple(entry["frame"]), "active": bool(entry["active"]),
                "minimized": bool(entry["minimized"]), "transient_for": entry["transientFor"],
                "pid": int(entry["pid"]), "app_id": entry["desktopFileName"]}

    def _kwin_call(self, path, interface, method, args=None):
        try:
            return self.bus.call_sync(KWIN, path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                                      ANSWER_SECONDS * 1000, None)
        except GLib.Error as error:
            raise Failure(f"KWin's {interface}.{method} failed: {error.message}")

    def _wait_for_report(self, token):
        deadline = time.monotonic() + ANSWER_SECONDS * WAIT_SCALE
        while token not in self.reports:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"KWin's stack script did not answer within {ANSWER_SECONDS} s; "
                              f"KWin's last words:\n{self.kwin_log_tail()}")
            # Wakes on the answer, or at the deadline.
            timeout = GLib.timeout_source_new(int(left * 1000) + 1)
            timeout.set_callback(lambda *_: False)
            timeout.attach(self.context)
            self.context.iteration(True)
            timeout.destroy()
        return self.reports.pop(token)

    def _on_report(self, connection, sender, path, interface, method, parameters, invocation):
        token, report = parameters.unpack()
        # Only our KWin answers for it.
        if self._owner_pid(sender) == self.kwin.pid:
            self.reports[token] = report
        invocation.return_value(None)
