# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# weston 10, headless, rendering with pixman on one 1280x1024 output: a compositor that offers no xdg-activation, no
# seat and no way for a client to send input. A test acts here through the accessibility tree alone (a control's
# action, as a screen reader's user presses it); the screen comes out through weston's screenshooter, which weston
# lets any client use when it runs with --debug.
import os
import shutil
import subprocess
import tempfile

from common import Failure, Screen, wait_for
from desktop import Desktop

WIDTH, HEIGHT = 1280, 1024
DISPLAY = "periodic-weston"
START_SECONDS = 20
TOOL_SECONDS = 20


class WestonDesktop(Desktop):
    name = "weston"
    minimize_keys = None
    close_keys = None
    no_input_reason = ("weston's headless backend has no input devices and offers no seat, and weston takes no "
                       "input from a client: controls are pressed through their accessibility actions")
    no_minimize_reason = "nothing can be sent to weston's headless backend to minimize a window"

    def __init__(self, processes, runtime_dir, helper_dir=""):
        self.processes = processes
        self.runtime_dir = runtime_dir
        self.weston = None

    def start(self):
        self.weston = self.processes.start(
            "weston", ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={WIDTH}",
                       f"--height={HEIGHT}", f"--socket={DISPLAY}", "--idle-time=0", "--no-config", "--debug"],
            env=os.environ.copy())
        socket = os.path.join(self.runtime_dir, DISPLAY)
        wait_for(START_SECONDS, lambda: self.weston.poll() is not None or os.path.exists(socket))
        if self.weston.poll() is not None or not os.path.exists(socket):
            state = f"ended with status {self.weston.returncode}" if self.weston.poll() is not None else \
                f"made no socket within {START_SECONDS} s"
            raise Failure(f"weston {state}: {self.processes.log_tail(self.weston, 10)}")
        os.environ["WAYLAND_DISPLAY"] = DISPLAY

    def stop(self):
        """weston is in the test's processes, which end it."""

    def program_command(self, argv):
        """Like the test's other processes, the program ends when the test is killed."""
        return ["setpriv", "--pdeathsig", "TERM", "--", *argv]

    # Input: none.

    def _no_input(self, *args):
        raise Failure(f"nothing can be sent to weston: {self.no_input_reason}")

    move = click = press = release = keys = close_active = _no_input

    # What shows.

    def screen(self):
        """The output as weston-screenshooter saves it, in a folder of its own: it names the file by the second."""
        if self.weston is None or self.weston.poll() is not None:
            raise Failure("weston is not running")
        folder = tempfile.mkdtemp(prefix="shot-", dir=self.runtime_dir)
        try:
            shot = subprocess.run(["weston-screenshooter"], cwd=folder, capture_output=True, timeout=TOOL_SECONDS)
            saved = os.listdir(folder)
            if shot.returncode != 0 or len(saved) != 1:
                raise Failure(f"weston-screenshooter saved {saved}: {shot.stderr.decode(errors='replace').strip()}")
            rgb = subprocess.run(["convert", os.path.join(folder, saved[0]), "-depth", "8", "rgb:-"],
                                 capture_output=True, timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired as late:
            raise Failure(f"{late.cmd[0]} did not finish within {TOOL_SECONDS} s")
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        if rgb.returncode != 0 or len(rgb.stdout) != 3 * WIDTH * HEIGHT:
            raise Failure(f"the screenshot is no {WIDTH}x{HEIGHT} picture: {rgb.stderr.decode(errors='replace')}")
        return Screen(WIDTH, HEIGHT, rgb.stdout)

    def client_area(self, window):
        raise Failure("weston tells no client where its windows stand")
