# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What every desktop of the real-window tests shares: waiting on a condition, the processes a test starts (each ended
# with the test, also when the test is killed), the private session bus, and pictures of the screen.
import ctypes
import os
import signal
import struct
import subprocess
import sys
import time
import zlib


class Failure(Exception):
    # Set once the driver has told the failure with what it saw of the screen and the program.
    reported = False


# Every wait and every hold of the tests stretched by this factor on a slow machine: PERIODIC_TEST_WAIT_SCALE=2 doubles
# them all (CTest's own time limits then want `ctest --timeout-multiplier`).
WAIT_SCALE = float(os.environ.get("PERIODIC_TEST_WAIT_SCALE", "1"))


def wait_for(seconds, condition):
    """Polls the condition until it is true, for up to `seconds` on the clock; looks at least once."""
    deadline = time.monotonic() + seconds * WAIT_SCALE
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def holds_for(seconds, condition):
    """Whether the condition is true at every look for `seconds`: the state it checks has settled and holds."""
    deadline = time.monotonic() + seconds * WAIT_SCALE
    while time.monotonic() < deadline:
        if not condition():
            return False
        time.sleep(0.05)
    return condition()


_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _end_with_parent():
    # A child ends when the test's process does, however that ends (a CTest timeout kills it outright).
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


# How a guard's script starts: a guard acts once its standard input closes, when the test ends, however it ends. It
# ignores the signals that end the test's processes and leaves the test's process tree at once, as a CTest timeout
# kills the whole tree.
DETACHED = """
import os, signal, sys
for number in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM):
    signal.signal(number, signal.SIG_IGN)
if os.fork():
    os._exit(0)
os.setsid()
"""

# The guard that removes the folders named in its arguments and on its standard input.
_SWEEPER = DETACHED + """
import shutil, time

# The processes, but this one, that name the folder in their command line or environment.
def users(path):
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if int(pid) != os.getpid() and any(path.encode() in open(f"/proc/{pid}/{part}", "rb").read()
                                                for part in ("cmdline", "environ")):
                found.append(int(pid))
        except OSError:
            pass
    return found

# A process that is ending may still write into its folder, making it afresh: the folder goes once no process names
# it. One that names it 10 s after the test ended is the test's own, left behind (the accessibility registry can miss
# its bus going): it is killed.
for path in sys.argv[1:] + [line.rstrip("\\n") for line in sys.stdin]:
    for look in range(600):
        shutil.rmtree(path, ignore_errors=True)
        left = users(path)
        if not os.path.exists(path) and not left:
            break
        if look >= 100:
            for pid in left:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
        time.sleep(0.1)
"""


class Processes:
    """The processes a test started, ended last first: each asked to end, killed after 10 s. The folders given to
    remove_at_end go when the test ends, also when it is killed."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.started = []
        self.sweeper = None

    def remove_at_end(self, path):
        if self.sweeper is None:
            # Named by the log folder, so that a look at the processes finds it with the test's others.
            starter = subprocess.Popen([sys.executable, "-c", _SWEEPER, self.log_dir], stdin=subprocess.PIPE, text=True)
            starter.wait()
            self.sweeper = starter.stdin
        if path != self.log_dir:
            self.sweeper.write(path + "\n")
            self.sweeper.flush()

    def start(self, name, argv, env=None, stdin=None, stdout=None, pass_fds=()):
        log = open(os.path.join(self.log_dir, f"{name}.log"), "wb")
        process = subprocess.Popen(argv, env=env, stdin=stdin, stdout=stdout or log, stderr=log,
                                   preexec_fn=_end_with_parent, pass_fds=pass_fds)
        process.log_path = log.name
        log.close()
        self.started.append(process)
        return process

    def log_tail(self, process, lines=5):
        try:
            with open(process.log_path, errors="replace") as log:
                return "".join(log.readlines()[-lines:]).strip()
        except OSError:
            return ""

    def end(self, process):
        if process.poll() is None:
            try:
                process.send_signal(signal.SIGCONT)
                process.terminate()
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.started:
            self.started.remove(process)

    def end_all(self):
        while self.started:
            self.end(self.started[-1])
        if self.sweeper is not None:
            self.sweeper.close()
            self.sweeper = None


def start_session_bus(processes, runtime_dir):
    """A session bus of the test's own, its services' sockets in the runtime directory; they read no desktop
    settings. Sets DBUS_SESSION_BUS_ADDRESS in this process's environment."""
    os.environ["XDG_RUNTIME_DIR"] = runtime_dir
    os.environ["GSETTINGS_BACKEND"] = "memory"
    read, write = os.pipe()
    bus = processes.start("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                          env=os.environ.copy(), pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as address:
        line = address.readline().strip()
    if not line:
        raise Failure(f"the session bus did not start: {processes.log_tail(bus)}")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = line
    return bus


def bus_name_owned(name):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                           capture_output=True, text=True)
    return "boolean true" in reply.stdout


class Screen:
    """A picture of the whole screen: packed RGB, row after row."""

    def __init__(self, width, height, pixels, stride=None):
        self.width, self.height = width, height
        self.stride = stride or 3 * width
        self.pixels = pixels

    def row(self, y):
        return self.pixels[y * self.stride:y * self.stride + 3 * self.width]

    def mask(self, colour):
        """One byte a pixel, row after row: 1 where the pixel has this colour (rrggbb), else 0."""
        wanted = bytes.fromhex(colour)
        rows = b"".join(self.row(y) for y in range(self.height))
        match = 0
        for channel in range(3):
            table = bytes(1 if value == wanted[channel] else 0 for value in range(256))
            plane = int.from_bytes(rows[channel::3].translate(table), "big")
            match = plane if channel == 0 else match & plane
        return match.to_bytes(self.width * self.height, "big")

    def clip(self, x, y, w, h):
        left, top = max(x, 0), max(y, 0)
        return left, top, max(0, min(x + w, self.width) - left), max(0, min(y + h, self.height) - top)

    def pixels_in(self, rect):
        """The picture's pixels inside the rectangle, row after row: to tell whether what shows there changed."""
        x, y, w, h = self.clip(*rect)
        return b"".join(self.row(row)[3 * x:3 * (x + w)] for row in range(y, y + h))

    def count(self, colour, rect):
        mask = self.mask(colour)
        x, y, w, h = self.clip(*rect)
        return sum(mask.count(1, row * self.width + x, row * self.width + x + w) for row in range(y, y + h))

    def save(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = b"".join(b"\0" + self.row(y) for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
        with open(path, "wb") as picture:
            picture.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                          + chunk(b"IEND", b""))


# What a pop-up of the program paints under Fusion's light palette: a tooltip's panel (ToolTipBase) or a menu's (Base).
POPUP_FILLS = ("ffffdc", "ffffff")
POPUP_MIN_SIDE = 8


def painted_popups(screen):
    """The pop-ups a picture of the screen shows, where no client may list another's: each a panel of a pop-up's fill
    framed on all four sides by a one-pixel line of one other colour, its first row inside the frame all fill (a menu's
    top margin, a tooltip's). A list of (x, y, width, height), frame included, as the pop-up's surface stands."""
    found = []
    width = screen.width

    def pixel(x, y):
        return screen.row(y)[3 * x:3 * x + 3]

    def line(y, left, right):
        return screen.row(y)[3 * left:3 * (right + 1)]

    for fill in POPUP_FILLS:
        mask = screen.mask(fill)
        for y in range(1, screen.height - 1):
            row = mask[y * width:(y + 1) * width]
            start = row.find(1, 1)
            while start >= 0:
                end = row.find(0, start)
                end = width if end < 0 else end
                # A run of fill from just inside a top-left corner to just inside the right side.
                if end < width and end - start >= POPUP_MIN_SIDE and not mask[(y - 1) * width + start]:
                    frame = pixel(start - 1, y - 1)
                    edge = frame * (end - start + 2)
                    if frame.hex() != fill and line(y - 1, start - 1, end) == edge and pixel(end, y) == frame:
                        bottom = y
                        while (bottom < screen.height and pixel(start - 1, bottom) == frame
                               and pixel(end, bottom) == frame and line(bottom, start - 1, end) != edge):
                            bottom += 1
                        if (bottom < screen.height and bottom - y >= POPUP_MIN_SIDE
                                and line(bottom, start - 1, end) == edge):
                            found.append((start - 1, y - 1, end - start + 2, bottom - y + 2))
                start = row.find(1, end)
    return found
