# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# X11: Xvfb on a free display with a window manager managing it: openbox (the desktop "x11", and "x11-monitors" on two
# monitors), or the window managers of the X11 sessions of Plasma (KWin, "x11-kwin") and GNOME (mutter, "x11-mutter").
# The pointer and keys go in through xdotool (XTEST), the screen comes out through ImageMagick's import, and the
# windows, their titles, states and places come from the window manager's root properties (EWMH, which all three keep)
# and the X server (xprop, xwininfo).
import os
import re
import select
import subprocess
import time

from common import WAIT_SCALE, Failure, Screen, bus_name_owned, wait_for
from desktop import Desktop

WIDTH, HEIGHT = 1280, 1024
START_SECONDS = 30
TOOL_SECONDS = 20
DEFAULT_RC = "/etc/xdg/openbox/rc.xml"
# GNOME's keys for minimizing and closing the active window; openbox's own rc.xml has the second only.
KEYBINDS = {"W-h": '<keybind key="W-h"><action name="Iconify"/></keybind>',
            "A-F4": '<keybind key="A-F4"><action name="Close"/></keybind>'}
# xprop prints titles as C strings; UTF-8 as it is under a UTF-8 locale.
TOOL_ENV = {"LC_ALL": "C.UTF-8"}


def _unquote(text):
    """The string xprop printed between quotes: it escapes quotes, backslashes and unprintable bytes (octal)."""
    out, at = bytearray(), 0
    raw = text.encode()
    while at < len(raw):
        byte = raw[at]
        if byte != 0x5C:
            out.append(byte)
            at += 1
            continue
        octal = re.match(rb"[0-7]{1,3}", raw[at + 1:at + 4])
        if octal:
            out.append(int(octal.group(), 8) & 0xFF)
            at += 1 + len(octal.group())
        else:
            following = raw[at + 1:at + 2]
            out += {b"n": b"\n", b"t": b"\t"}.get(following, following)
            at += 2
    return out.decode(errors="replace")


class X11Desktop(Desktop):
    name = "x11"
    width, height = WIDTH, HEIGHT
    xvfb_options = ()
    # As the window manager names itself on its check window.
    window_manager_name = "Openbox"
    # Whether the session bus's services are told the display, as a desktop session's start tells them.
    session_display = False
    qt_platform = "xcb"
    minimize_keys = ("Super_L", "h")
    close_keys = ("Alt_L", "F4")
    # openbox raises a window without activating it, where the program asks so.
    keeps_keyboard_in_table = True

    def __init__(self, processes, runtime_dir, helper_dir=""):
        self.processes = processes
        self.runtime_dir = runtime_dir
        self.helper_dir = helper_dir
        self.xvfb = None
        self.window_manager = None
        self.saved_display = None
        self.display = None

    # Starting and stopping.

    def start(self):
        self.saved_display = os.environ.get("DISPLAY")
        self._start_xvfb()
        os.environ["DISPLAY"] = self.display
        self._set_up_monitors()
        self._start_window_manager()
        # The X server tells every client the keyboard map anew when the first key comes from xdotool's keyboard,
        # and the window manager then takes its keys up again: a key pressed meanwhile goes to the window with the
        # keyboard instead (openbox's Super+H, once in a dozen runs). That first key is pressed here, before any window
        # shows, where it has nothing to lose.
        self.keys("Shift_L")

    def _set_up_monitors(self):
        """One monitor, the whole screen, as Xvfb makes it."""

    def start_server(self):
        """Xvfb alone, on a display of its own that the test's environment does not name: a screen for another
        program to draw on (a nested compositor), read with screen()."""
        self._start_xvfb()

    def _start_xvfb(self):
        read, write = os.pipe()
        try:
            self.xvfb = self._start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0",
                                             f"{self.width}x{self.height}x24",
                                             "-nolisten", "tcp", *self.xvfb_options], pass_fds=(write,))
            os.close(write)
            write = None
            # Xvfb writes the display's number once it takes connections; it closes the pipe if it ends first.
            number, closed = b"", False
            deadline = time.monotonic() + START_SECONDS * WAIT_SCALE
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read], [], [], left)[0]:
                    break
                chunk = os.read(read, 64)
                if not chunk:
                    closed = True
                    break
                number += chunk
        finally:
            os.close(read)
            if write is not None:
                os.close(write)
        if not number.strip().isdigit():
            reason = f"told no display within {START_SECONDS} s (it wrote {number!r})"
            if closed:
                # Xvfb is ending: its status tells more than the pipe.
                try:
                    self.xvfb.wait(10)
                except subprocess.TimeoutExpired:
                    reason = f"closed its display pipe after writing {number!r}"
            self._fail_start("Xvfb", self.xvfb, reason)
        self.display = f":{number.strip().decode()}"

    def _window_manager_command(self):
        """The window manager's command line and what it adds to the environment: openbox, with GNOME's keys for
        minimizing and closing added to its own."""
        config = os.path.join(self.runtime_dir, "openbox-rc.xml")
        with open(DEFAULT_RC) as default:
            rc = default.read()
        added = "".join(bind for key, bind in KEYBINDS.items() if f'key="{key}"' not in rc)
        if "</keyboard>" not in rc:
            raise Failure(f"{DEFAULT_RC} has no <keyboard> section to add the keys to")
        with open(config, "w") as out:
            out.write(rc.replace("</keyboard>", added + "\n</keyboard>", 1))
        return ["openbox", "--sm-disable", "--config-file", config], {}

    def _start_window_manager(self):
        if self.session_display:
            # As the session's start does: services the bus starts later (KWin's kglobalaccel, which grabs its keys)
            # find the display.
            done = subprocess.run(["dbus-update-activation-environment", f"DISPLAY={self.display}"],
                                  capture_output=True, text=True)
            if done.returncode != 0:
                raise Failure(f"the session bus did not take the display: {done.stderr.strip()}")
        # On a loaded machine a window manager can lose the race for the new display and end at once: it is started
        # again, up to three times in all. This is the desktop coming up, not a check of the program.
        argv, environment = self._window_manager_command()
        for _ in range(3):
            self.window_manager = self._start(self.window_manager_name, argv, environment=environment)
            wait_for(START_SECONDS, lambda: self.window_manager.poll() is not None or self._managed())
            if self.window_manager.poll() is None:
                break
        if self.window_manager.poll() is not None or not self._managed():
            self._fail_start(argv[0], self.window_manager,
                             f"did not manage {self.display} within {START_SECONDS} s")

    def _start(self, name, argv, pass_fds=(), environment=None):
        try:
            return self.processes.start(name, argv, env=dict(os.environ, **(environment or {})), pass_fds=pass_fds)
        except OSError as error:
            raise Failure(f"cannot run {argv[0]}: {error}")

    def _managed(self):
        """Whether the window manager manages the screen: the root names its check window, and that window names the
        window manager."""
        check = self._xprop("-root", "_NET_SUPPORTING_WM_CHECK")
        found = re.search(r"window id # (0x[0-9a-f]+)", check)
        if not found:
            return False
        return f'"{self.window_manager_name}"' in self._xprop("-id", found.group(1), "_NET_WM_NAME")

    def _fail_start(self, what, process, reason):
        state = f"ended with status {process.returncode}" if process.poll() is not None else reason
        raise Failure(f"{what} {state}; its last words:\n{self.processes.log_tail(process, 10)}")

    def stop(self):
        """Xvfb and the window manager are in the test's processes, which end them; only the display name is given
        back."""
        if self.display is not None:
            if self.saved_display is None:
                os.environ.pop("DISPLAY", None)
            else:
                os.environ["DISPLAY"] = self.saved_display
            self.display = None

    def program_command(self, argv):
        """The driver starts the program itself: like the test's other processes, it ends when the test is killed."""
        return ["setpriv", "--pdeathsig", "TERM", "--", *argv]

    # Tools.

    def _run(self, *argv, binary=False):
        if self.xvfb is None or self.xvfb.poll() is not None:
            raise Failure(f"the X server is not running (for {argv[0]})")
        try:
            done = subprocess.run(argv, capture_output=True, timeout=TOOL_SECONDS,
                                  env=dict(os.environ, **TOOL_ENV, DISPLAY=self.display))
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} did not finish within {TOOL_SECONDS} s")
        return done if binary else subprocess.CompletedProcess(
            done.args, done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace"))

    def _xdotool(self, *args):
        done = self._run("xdotool", *args)
        if done.returncode != 0 or done.stderr.strip():
            raise Failure(f"xdotool {' '.join(args)}: {(done.stderr or done.stdout).strip()}")

    def _xprop(self, *args):
        """xprop's answer, or "" where the window is gone (it may go between two looks)."""
        done = self._run("xprop", "-notype", *args)
        return done.stdout if done.returncode == 0 else ""

    # Input.

    def move(self, x, y):
        self._xdotool("mousemove", str(int(x)), str(int(y)))

    def click(self, x, y):
        self._xdotool("mousemove", str(int(x)), str(int(y)), "click", "1")

    def double_click(self, x, y):
        """Two clicks from one xdotool, 100 ms apart: well within openbox's double-click time."""
        self._xdotool("mousemove", str(int(x)), str(int(y)), "click", "--repeat", "2", "--delay", "100", "1")

    def press(self, x, y):
        self._xdotool("mousemove", str(x), str(y), "mousedown", "1")

    def release(self):
        self._xdotool("mouseup", "1")

    def keys(self, *names):
        chord = [arg for name in names for arg in ("keydown", name)]
        chord += [arg for name in reversed(names) for arg in ("keyup", name)]
        self._xdotool(*chord)

    # What shows.

    def screen(self):
        shot = self._run("import", "-silent", "-window", "root", "-depth", "8", "rgb:-", binary=True)
        if shot.returncode != 0:
            raise Failure(f"import took no picture of the screen: {shot.stderr.decode(errors='replace').strip()}")
        if len(shot.stdout) != 3 * self.width * self.height:
            raise Failure(f"import's picture has {len(shot.stdout)} bytes, not {self.width}x{self.height} RGB")
        return Screen(self.width, self.height, shot.stdout)

    # Windows.

    def _stacking(self):
        """The ids of the windows the window manager manages, bottom to top."""
        listed = self._xprop("-root", "_NET_CLIENT_LIST_STACKING")
        return re.findall(r"0x[0-9a-f]+", listed)

    def _describe(self, window_id):
        """Title and states of a managed window, or None where it went."""
        text = self._xprop("-id", window_id, "_NET_WM_NAME", "WM_NAME", "_NET_WM_STATE", "WM_CLASS")
        if not text:
            return None
        names = dict(re.findall(r'^(_NET_WM_NAME|WM_NAME) = "(.*)"$', text, re.M))
        title = _unquote(names.get("_NET_WM_NAME", names.get("WM_NAME", "")))
        state = re.search(r"^_NET_WM_STATE = (.*)$", text, re.M)
        # WM_CLASS = "instance", "class": a desktop matches the class to a menu entry's StartupWMClass.
        wm_class = re.search(r'^WM_CLASS = ".*", "(.*)"$', text, re.M)
        return {"id": window_id, "title": title, "app_id": wm_class and _unquote(wm_class.group(1)),
                "hidden": bool(state and "_NET_WM_STATE_HIDDEN" in state.group(1)),
                "maximized": bool(state and "_MAXIMIZED_VERT" in state.group(1)
                                  and "_MAXIMIZED_HORZ" in state.group(1))}

    def _windows(self):
        return [w for w in map(self._describe, self._stacking()) if w is not None]

    def stack(self):
        return [w["title"] for w in self._windows()]

    def windows(self):
        """The windows the window manager manages, bottom to top, each with its title, its client area's place and
        size, and whether it is active, maximized or minimized (hidden or unmapped): what a test that reads no
        accessibility tree knows."""
        active = re.search(r"window id # (0x[0-9a-f]+)", self._xprop("-root", "_NET_ACTIVE_WINDOW"))
        found = []
        for listed in self._windows():
            info = self._run("xwininfo", "-id", listed["id"])
            if info.returncode != 0:
                continue  # gone between two looks
            x, y, width, height = (int(re.search(rf"{field}: *(-?\d+)", info.stdout).group(1)) for field in (
                "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
            found.append({"id": listed["id"], "title": listed["title"], "x": x, "y": y, "width": width,
                          "height": height, "active": bool(active and active.group(1) == listed["id"]),
                          "minimized": listed["hidden"] or "Map State: IsViewable" not in info.stdout,
                          "maximized": listed["maximized"], "app_id": listed["app_id"]})
        return found

    def client_area(self, window):
        """(x, y) of the client area of the program's window with this title, the topmost that shows, or None where
        it is minimized or unmapped."""
        listed = self._windows()
        matching = [w for w in listed if w["title"] == window.title]
        if not matching:
            collapsed = " ".join(window.title.split())
            matching = [w for w in listed if " ".join(w["title"].split()) == collapsed]
        for candidate in reversed(matching):
            if candidate["hidden"]:
                continue
            info = self._run("xwininfo", "-id", candidate["id"])
            if info.returncode != 0 or "Map State: IsViewable" not in info.stdout:
                continue
            x = re.search(r"Absolute upper-left X: *(-?\d+)", info.stdout)
            y = re.search(r"Absolute upper-left Y: *(-?\d+)", info.stdout)
            return int(x.group(1)), int(y.group(1))
        return None

    def popups(self, pid):
        """(x, y, width, height) of each pop-up of the process that shows (a tooltip, a menu): its mapped windows
        that bypass the window manager (override-redirect), in the order the X server lists them."""
        listed = self._run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", ".*")
        # xdotool ends with 1 where nothing matches, and tells of a window that went while it looked (BadWindow).
        if listed.returncode > 1 or (listed.stderr.strip() and "BadWindow" not in listed.stderr):
            raise Failure(f"xdotool could not list the program's windows: {listed.stderr.strip()}")
        found = []
        for window_id in listed.stdout.split():
            info = self._run("xwininfo", "-id", window_id)
            if (info.returncode != 0 or "Override Redirect State: yes" not in info.stdout
                    or "Map State: IsViewable" not in info.stdout):
                continue  # gone between two looks, or not a pop-up
            found.append(tuple(int(re.search(rf"{field}: *(-?\d+)", info.stdout).group(1)) for field in (
                "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))
        return found

    def frame_top_left(self, window):
        """Where the frame the window manager gives the window stands: its client area less the frame's left and top
        extents. The program places a detail window that opens afresh at the screen's top-left, which only X11 lets it
        do."""
        x, y = self.client_area(window)
        listed = [w for w in self._windows() if w["title"] == window.title and not w["hidden"]]
        extents = self._xprop("-id", listed[-1]["id"], "_NET_FRAME_EXTENTS")
        left, _, top, _ = map(int, re.findall(r"-?\d+", extents.split("=", 1)[1]))
        return x - left, y - top

    def frame_rect(self, title):
        """(x, y, width, height) of the frame the window manager gives the topmost window whose title holds `title`,
        title bar and borders included, or None where no such window shows."""
        shown = [w for w in self.windows() if title in w["title"] and not w["minimized"]]
        if not shown:
            return None
        extents = self._xprop("-id", shown[-1]["id"], "_NET_FRAME_EXTENTS")
        if "=" not in extents:
            return None
        left, right, top, bottom = map(int, re.findall(r"-?\d+", extents.split("=", 1)[1]))
        w = shown[-1]
        return w["x"] - left, w["y"] - top, left + w["width"] + right, top + w["height"] + bottom

    # Requests to the window manager about one window, by its id in windows(), as a user's tools for frames make them.
    # Each says whether it went through: the window may go between a look and the request.

    def _ask(self, *args):
        return self._run("xdotool", *args).returncode == 0

    def _frame(self, window_id):
        info = self._run("xwininfo", "-frame", "-id", window_id)
        return info.returncode == 0 and re.findall(r"(?:Absolute.*|Width|Height|Map State):.*", info.stdout)

    def _settle(self, window_id):
        """Waits until the window's frame stands still: the window manager applies a request in its own time."""
        looks = [self._frame(window_id)]
        if not wait_for(10, lambda: looks.append(self._frame(window_id)) or looks[-1] == looks[-2]):
            raise Failure(f"the window {window_id} did not stand still within 10 s of a request to the window manager")

    def activate(self, window_id):
        """Brings the window in front with the keyboard, from minimized too."""
        done = self._ask("windowactivate", "--sync", window_id)
        self._settle(window_id)
        return done

    def minimize(self, window_id):
        done = self._ask("windowminimize", window_id)
        self._settle(window_id)
        return done

    def resize(self, window_id, width, height):
        """Resizes the window's client area; a maximized window first goes back to its normal state, as a window
        manager keeps a maximized window's size."""
        if self.maximized(window_id) and self._run("wmctrl", "-i", "-r", window_id, "-b",
                                                   "remove,maximized_vert,maximized_horz").returncode != 0:
            return False
        done = self._ask("windowsize", window_id, str(width), str(height))
        self._settle(window_id)
        return done

    def close_window(self, window_id):
        """Asks the window manager to close the window, as its close box does (_NET_CLOSE_WINDOW)."""
        return self._run("wmctrl", "-i", "-c", window_id).returncode == 0

    def move_window(self, window_id, x, y):
        """Asks the window manager to put the window at (x, y) of the screen."""
        done = self._ask("windowmove", window_id, str(x), str(y))
        self._settle(window_id)
        return done

    def maximized(self, window_id):
        state = self._xprop("-id", window_id, "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


class KWinX11Desktop(X11Desktop):
    """Plasma's X11 session: KWin as the window manager, with its own keys (kglobalaccel, which KWin starts over the
    session bus, grabs them)."""
    name = "x11-kwin"
    window_manager_name = "KWin"
    session_display = True
    minimize_keys = ("Super_L", "Next")
    maximize_keys = ("Super_L", "Prior")

    def _window_manager_command(self):
        # Its settings its own, with no animations: what a picture shows is where things have settled.
        config = os.path.join(self.runtime_dir, "kwin-config")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kdeglobals"), "w") as settings:
            settings.write("[KDE]\nAnimationDurationFactor=0\n")
        return ["kwin_x11", "--replace"], {"XDG_CONFIG_HOME": config}

    def _start_window_manager(self):
        """Plasma 6 starts the daemon that grabs KWin's keys with the session (its autostart entry), where Plasma 5's
        was started by the bus on KWin's first call; it is started here as the session would."""
        entry = "/etc/xdg/autostart/kglobalacceld.desktop"
        if os.path.exists(entry):
            with open(entry) as desktop_entry:
                command = re.search(r"^Exec=(\S+)", desktop_entry.read(), re.M)
            if command:
                self._start("kglobalacceld", [command.group(1)])
                if not wait_for(START_SECONDS, lambda: bus_name_owned("org.kde.kglobalaccel")):
                    raise Failure(f"{command.group(1)} did not take its name on the session bus")
        super()._start_window_manager()


class MutterX11Desktop(X11Desktop):
    """GNOME on Xorg: mutter as the X11 window manager and compositor, with GNOME's keys."""
    name = "x11-mutter"
    window_manager_name = "Mutter"
    session_display = True
    maximize_keys = ("Super_L", "Up")

    def _window_manager_command(self):
        return ["mutter", "--x11", "--replace", "--sm-disable"], {}


class TwoMonitorsX11Desktop(X11Desktop):
    """openbox on two monitors side by side, each 1280 x 800, the left one primary, both below a panel 24 pixels high
    along the top of the screen (openbox's margin, which it leaves out of the work area it reports). Xvfb has one
    output; the monitors are RandR's (xrandr --setmonitor), which Qt and openbox both read. The X server keeps them
    only while it is not reset, which it is when its last client goes."""
    name = "x11-monitors"
    width, height = 2560, 800
    monitors = {"left": (0, 0, 1280, 800), "right": (1280, 0, 1280, 800)}
    panel = 24
    xvfb_options = ("-noreset",)

    def _set_up_monitors(self):
        for name, (x, y, w, h) in self.monitors.items():
            # 96 dots an inch, in millimetres.
            size = f"{w}/{round(w * 25.4 / 96)}x{h}/{round(h * 25.4 / 96)}+{x}+{y}"
            output = "screen" if name == "left" else "none"
            done = self._run("xrandr", "--setmonitor", name, size, output)
            if done.returncode != 0:
                raise Failure(f"xrandr could not make the monitor {name}: {done.stderr.strip()}")
        listed = self._run("xrandr", "--listmonitors").stdout
        if f"Monitors: {len(self.monitors)}" not in listed:
            raise Failure(f"the X server did not keep the monitors:\n{listed}")

    def move_to_monitor(self, window_id, name):
        """Moves a maximized window to the monitor, maximized there, as a user's tool for frames asks openbox:
        restored, moved onto the monitor, maximized again."""
        x, y, _, _ = self.monitors[name]
        for request in (("wmctrl", "-i", "-r", window_id, "-b", "remove,maximized_vert,maximized_horz"),
                        ("xdotool", "windowmove", window_id, str(x + 100), str(y + 100)),
                        ("wmctrl", "-i", "-r", window_id, "-b", "add,maximized_vert,maximized_horz")):
            if self._run(*request).returncode != 0:
                raise Failure(f"openbox could not move the window {window_id} to the monitor {name}")
            self._settle(window_id)

    def remove_monitor(self, name):
        done = self._run("xrandr", "--delmonitor", name)
        if done.returncode != 0:
            raise Failure(f"xrandr could not remove the monitor {name}: {done.stderr.strip()}")

    def _window_manager_command(self):
        argv, environment = super()._window_manager_command()
        config = argv[argv.index("--config-file") + 1]
        with open(config) as rc:
            text = rc.read()
        margins = f"<margins><top>{self.panel}</top><bottom>0</bottom><left>0</left><right>0</right></margins>"
        text = re.sub(r"<margins>.*?</margins>", margins, text, flags=re.S)
        with open(config, "w") as rc:
            rc.write(text)
        return argv, environment
