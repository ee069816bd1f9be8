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
import time
import zlib


class Failure(Exception):
    # Set once the driver has told the failure with what it saw of the screen and the program.
    reported = False


def wait_for(seconds, condition):
    """Polls the condition until it is true, for up to `seconds` on the clock; looks at least once."""
    deadline = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)


def holds_for(seconds, condition):
    """Whether the condition is true at every look for `seconds`: the state it checks has settled and holds."""
    deadline = time.monotonic() + seconds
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


class Processes:
    """The processes a test started, ended last first: each asked to end, killed after 10 s."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.started = []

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
