# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# sway, the wlroots compositor, headless on one 1280x1024 output with software rendering. sway refuses to start as
# root ("Unable to drop root"), so it runs as nobody with a runtime directory of its own; the program and the tools
# stay root and reach it through absolute socket paths (root may connect to any socket), which keeps them on the
# test's session bus. Input goes in through a virtual pointer and a virtual keyboard that this process holds for the
# whole session: a headless seat has no devices, and without them sway offers clients no pointer or keyboard at all.
# The windows come from sway's tree, the screen from grim.
import array
import json
import os
import pwd
import shutil
import socket
import struct
import subprocess
import tempfile
import time

from common import Failure, Screen, painted_popups, wait_for
from desktop import Desktop

WIDTH, HEIGHT = 1280, 1024
OUTPUT = "HEADLESS-1"
BUTTON_LEFT = 0x110  # the kernel's BTN_LEFT

CONFIG = f"""\
output {OUTPUT} resolution {WIDTH}x{HEIGHT} position 0 0
xwayland disable
# A click chooses the window, as on the other desktops; the pointer passing over one does not.
focus_follows_mouse no
mouse_warping none
"""

# The keys the tests press, by X keysym name; the virtual keyboard's keymap has exactly these.
LETTERS = [chr(c) for c in range(ord("a"), ord("z") + 1)]
NAMED = (["Return", "Escape", "Tab", "space", "BackSpace", "Delete", "Home", "End", "Prior", "Next",
          "Up", "Down", "Left", "Right", "Menu"] + [f"F{n}" for n in range(1, 13)] + [str(n) for n in range(10)])
MODIFIERS = {"Shift_L": "Shift", "Control_L": "Control", "Alt_L": "Mod1", "Super_L": "Mod4"}
# xkb numbers the real modifiers Shift, Lock, Control, Mod1 to Mod5 first, in this order, in every keymap.
MODIFIER_BITS = {"Shift": 1, "Control": 4, "Mod1": 8, "Mod4": 64}
KEYS = LETTERS + NAMED + list(MODIFIERS)


def keymap_text():
    codes = "".join(f"<K{i}> = {i + 9};\n" for i in range(len(KEYS)))
    symbols = "".join(f"key <K{i}> {{[ {name}, {name.upper()} ]}};\n" if name in LETTERS
                      else f"key <K{i}> {{[ {name} ]}};\n" for i, name in enumerate(KEYS))
    # Without a modifier map a held Control_L would set no Control: the chords would reach the program bare.
    mods = "".join(f"modifier_map {mod} {{ <K{KEYS.index(name)}> }};\n" for name, mod in MODIFIERS.items())
    return ("xkb_keymap {\n"
            f'xkb_keycodes "periodic" {{\nminimum = 8;\nmaximum = {len(KEYS) + 9};\n{codes}}};\n'
            'xkb_types "periodic" { include "complete" };\n'
            'xkb_compatibility "periodic" { include "complete" };\n'
            f'xkb_symbols "periodic" {{\n{symbols}{mods}}};\n'
            "};\n")


class Wayland:
    """Just enough of a Wayland client, spoken on the socket, for a virtual pointer and keyboard."""

    def __init__(self, path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(10)
        self.socket.connect(path)
        self.next_id = 2
        self.received = b""
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, self.registry)  # wl_display.get_registry
        self.roundtrip()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, *args, fds=()):
        payload = b""
        for arg in args:
            if isinstance(arg, str):
                text = arg.encode() + b"\0"
                payload += struct.pack("=I", len(text)) + text + b"\0" * (-len(text) % 4)
            else:
                payload += struct.pack("=I", arg & 0xFFFFFFFF)
        message = struct.pack("=II", target, (8 + len(payload)) << 16 | opcode) + payload
        if fds:
            self.socket.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))])
        else:
            self.socket.sendall(message)

    def bind(self, interface, version):
        if interface not in self.globals:
            raise Failure(f"sway offers no {interface}")
        name, offered = self.globals[interface]
        new = self.new_id()
        self.send(self.registry, 0, name, interface, min(version, offered), new)
        return new

    def roundtrip(self):
        """Waits until sway has handled everything sent so far; fails on a protocol error it reports."""
        callback = self.new_id()
        self.send(1, 0, callback)  # wl_display.sync
        while True:
            while len(self.received) < 8:
                try:
                    chunk = self.socket.recv(65536)
                except socket.timeout:
                    raise Failure("sway did not answer its Wayland socket within 10 s")
                if not chunk:
                    raise Failure("sway closed the Wayland connection")
                self.received += chunk
            sender, word = struct.unpack_from("=II", self.received)
            size, opcode = word >> 16, word & 0xFFFF
            if len(self.received) < size:
                chunk = self.socket.recv(65536)
                if not chunk:
                    raise Failure("sway closed the Wayland connection")
                self.received += chunk
                continue
            body, self.received = self.received[8:size], self.received[size:]
            if sender == 1 and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack_from("=III", body)
                raise Failure(f"Wayland protocol error {code}: {body[12:12 + length - 1].decode(errors='replace')}")
            if sender == self.registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", body)
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                self.globals[interface] = (name, version)
            if sender == callback and opcode == 0:  # wl_callback.done
                return

    def close(self):
        self.socket.close()


def milliseconds():
    return int(time.monotonic() * 1000)


class WlrootsDesktop(Desktop):
    name = "wlroots"
    # sway has no minimizing, and takes no key binding from a virtual keyboard: the focused window is closed with the
    # command its default configuration binds to Super+Shift+Q.
    minimize_keys = None
    close_keys = None
    no_minimize_reason = "sway has no minimized state: a window is on a workspace or in the scratchpad"
    # Pop-ups are found by the frame they paint (popups), and grim's picture holds the pointer as sway draws it.
    pointer_hides_popups_reason = ("sway draws the pointer into the screen's picture, over the corner of the tooltip "
                                   "that shows beneath it, whose frame tells a pop-up on the screen")
    # sway's own default, focus_on_window_activation urgent, answers an activation of an open window by marking it.
    activation_marks_reason = ("sway answers an open window's activation by marking it urgent, not by giving it "
                               "the keyboard (its default focus_on_window_activation urgent)")
    # Where the detail window floats over the table, which sway tiles.
    floats_above_reason = ("sway keeps a floating window above the tiled ones: a click on the table cannot bring it "
                           "in front, and an element under the detail window cannot be clicked until the user moves "
                           "that window")

    def __init__(self, processes, runtime_dir, helper_dir=""):
        self.processes = processes
        self.runtime_dir = runtime_dir
        self.helper_dir = helper_dir
        self.sway = None
        self.sway_dir = None
        self.wayland = None

    # The compositor.

    def start(self):
        user = pwd.getpwnam("nobody")
        # The test's runtime directory is root's alone; sway's sockets go where nobody may write.
        self.sway_dir = tempfile.mkdtemp(prefix="periodic-sway-")
        self.processes.remove_at_end(self.sway_dir)
        os.chown(self.sway_dir, user.pw_uid, user.pw_gid)
        config = os.path.join(self.sway_dir, "config")
        with open(config, "w") as out:
            out.write(CONFIG)
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.sway_dir,
               "XDG_RUNTIME_DIR": self.sway_dir, "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
               "WLR_RENDERER": "pixman", "WLR_HEADLESS_OUTPUTS": "1"}
        # setpriv sets the parent-death signal again after it changes user (a change of user clears it).
        self.sway = self.processes.start(
            "sway", ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                     "--pdeathsig", "TERM", "--", "sway", "--config", config], env=env)
        display = os.path.join(self.sway_dir, "wayland-1")

        def serving():
            if self.sway.poll() is not None:
                return True
            ipc = [name for name in os.listdir(self.sway_dir) if name.startswith("sway-ipc.")]
            if not ipc or not os.path.exists(display):
                return False
            os.environ["SWAYSOCK"] = os.path.join(self.sway_dir, ipc[0])
            reply = subprocess.run(["swaymsg", "--raw", "--type", "get_outputs"], capture_output=True, text=True)
            if reply.returncode != 0:
                return False
            return any(o["name"] == OUTPUT and o["active"] and o["current_mode"]["width"] == WIDTH
                       and o["current_mode"]["height"] == HEIGHT for o in json.loads(reply.stdout))

        wait_for(20, serving)
        if self.sway.poll() is not None or not serving():
            raise Failure(f"sway did not come up with {OUTPUT} at {WIDTH}x{HEIGHT}: "
                          f"{self.processes.log_tail(self.sway, 10)}")
        os.unlink(config)  # read at start; nothing of it is left behind should the test be killed
        os.environ["WAYLAND_DISPLAY"] = display
        self._start_input(display)

    def _start_input(self, display):
        self.wayland = w = Wayland(display)
        seat = w.bind("wl_seat", 1)
        # New ids must come in the order they are sent: libwayland takes no gap.
        pointers = w.bind("zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = w.new_id()
        w.send(pointers, 0, seat, self.pointer)
        keyboards = w.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.keyboard = w.new_id()
        w.send(keyboards, 0, seat, self.keyboard)
        text = keymap_text().encode() + b"\0"
        keymap = os.memfd_create("periodic-keymap")
        try:
            os.write(keymap, text)
            # The fd goes beside the message, not in it.
            w.send(self.keyboard, 0, 1, len(text), fds=[keymap])  # keymap: format xkb_v1, size
        finally:
            os.close(keymap)
        w.roundtrip()

        def offered():
            reply = subprocess.run(["swaymsg", "--raw", "--type", "get_seats"], capture_output=True, text=True)
            return reply.returncode == 0 and any(s["capabilities"] & 3 == 3 for s in json.loads(reply.stdout))

        if not wait_for(10, offered):
            raise Failure("sway's seat took no pointer and keyboard from the virtual devices")

    def stop(self):
        if self.wayland is not None:
            self.wayland.close()
            self.wayland = None
        if self.sway is not None:
            self.processes.end(self.sway)
            self.sway = None
        if self.sway_dir is not None:
            shutil.rmtree(self.sway_dir, ignore_errors=True)
            self.sway_dir = None

    def program_command(self, argv):
        """The program runs as root like the test: it reaches sway by the socket's path, and root's session bus."""
        return list(argv)

    def close_active(self):
        self._swaymsg("kill")

    def _swaymsg(self, *args):
        reply = subprocess.run(["swaymsg", "--raw", *args], capture_output=True, text=True, timeout=10)
        if reply.returncode != 0:
            raise Failure(f"swaymsg {' '.join(args)} failed: {(reply.stderr or reply.stdout).strip()}")
        return reply.stdout

    # Input.

    def _input(self):
        if self.wayland is None:
            raise Failure("sway is not running")
        return self.wayland

    def move(self, x, y):
        w = self._input()
        w.send(self.pointer, 1, milliseconds(), x, y, WIDTH, HEIGHT)  # motion_absolute
        w.send(self.pointer, 4)  # frame
        w.roundtrip()

    def click(self, x, y):
        self.move(x, y)
        w = self._input()
        for state in (1, 0):
            w.send(self.pointer, 2, milliseconds(), BUTTON_LEFT, state)
            w.send(self.pointer, 4)
        w.roundtrip()

    def press(self, x, y):
        self._button(x, y, 1)

    def release(self):
        self._button(None, None, 0)

    def _button(self, x, y, state):
        if x is not None:
            self.move(x, y)
        w = self._input()
        w.send(self.pointer, 2, milliseconds(), BUTTON_LEFT, state)
        w.send(self.pointer, 4)
        w.roundtrip()

    def keys(self, *names):
        unknown = [name for name in names if name not in KEYS]
        if unknown:
            raise Failure(f"no key {', '.join(unknown)} on the virtual keyboard")
        w = self._input()
        # sway takes a virtual keyboard's modifier state only from its modifiers request, not from its keys.
        held = 0
        for name in names:
            w.send(self.keyboard, 1, milliseconds(), KEYS.index(name) + 1, 1)  # evdev code: keymap's less 8
            if name in MODIFIERS:
                held |= MODIFIER_BITS[MODIFIERS[name]]
                w.send(self.keyboard, 2, held, 0, 0, 0)
        for name in reversed(names):
            w.send(self.keyboard, 1, milliseconds(), KEYS.index(name) + 1, 0)
            if name in MODIFIERS:
                held &= ~MODIFIER_BITS[MODIFIERS[name]]
                w.send(self.keyboard, 2, held, 0, 0, 0)
        w.roundtrip()

    # What shows.

    def screenshot(self):
        shot = subprocess.run(["grim", "-t", "ppm", "-o", OUTPUT, "-"], capture_output=True, timeout=20)
        if shot.returncode != 0:
            raise Failure(f"grim failed: {shot.stderr.decode(errors='replace').strip()}")
        data = shot.stdout
        # P6, width, height, maxval, then one whitespace byte and the pixels.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"grim sent no 8-bit PPM: {data[:20]!r}")
        width, height = int(fields[1]), int(fields[2])
        pixels = data[at + 1:at + 1 + 3 * width * height]
        if len(pixels) != 3 * width * height:
            raise Failure(f"grim's picture is short: {len(pixels)} bytes for {width}x{height}")
        return width, height, pixels

    def screen(self):
        return Screen(*self.screenshot())

    def windows(self):
        """Every toplevel, bottom to top as far as sway tells: each workspace's tiled ones, then its floating ones
        in their stacking order. A view's rect is its frame below the title bar, window_rect places the client area
        in it; the title bar stands above rect (deco_rect's own place is relative for a tiled view, absolute for a
        floating one, so only its height is taken)."""
        tree = json.loads(self._swaymsg("--type", "get_tree"))
        found = []

        def view(node, floating):
            rect, inner, title = node["rect"], node["window_rect"], node["deco_rect"]["height"]
            found.append({"title": node.get("name") or "", "x": rect["x"] + inner["x"],
                          "y": rect["y"] + inner["y"], "width": inner["width"], "height": inner["height"],
                          "frame": (rect["x"], rect["y"] - title, rect["width"], rect["height"] + title),
                          "active": bool(node.get("focused")), "minimized": False, "floating": floating,
                          "pid": node.get("pid") or 0, "app_id": node.get("app_id")})

        def walk(node, floating):
            if node.get("pid") is not None and not node.get("nodes") and not node.get("floating_nodes"):
                view(node, floating)
                return
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        for output in tree.get("nodes", []):
            if output["name"] == "__i3":  # the scratchpad shows nowhere
                continue
            walk(output, False)
        return found

    def client_area(self, window):
        """(x, y) of the client area of the program's window with this title, or None where none is on the
        workspace that shows."""
        listed = self.windows()
        shown = [w for w in listed if w["title"] == window.title] or [
            w for w in listed if window.title.strip() and window.title.strip() in w["title"]]
        return (shown[-1]["x"], shown[-1]["y"]) if shown else None

    def popups(self, pid):
        """sway's tree holds no pop-ups (xdg popups): they are found by what they paint on the screen."""
        return painted_popups(self.screen())
