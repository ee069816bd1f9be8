# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One driver for the real-window tests on every desktop: it starts a private desktop (a session bus, a compositor and
# what that needs), starts the program on it, and acts as a user would. Controls are found by the names the program
# gives them over AT-SPI («Σίδηρος, 26», a menu item by its text) and clicked in their middle; the accessibility tree
# places a control in its window, and the backend says where the window stands on the screen:
#   gnome    mutter headless: remote-desktop input and a screen cast; the window found by the frame Qt draws for it
#   kde      KWin headless: fake input, a script that reads the stacking order with each window's client geometry,
#            and KWin's screenshot interface
#   x11      Xvfb with openbox: xdotool, the window manager's client list, ImageMagick's import for the screen
#   wlroots  sway headless: its seat commands and a virtual keyboard, its tree for the windows, grim for the screen
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import traceback
from dataclasses import dataclass

from gi.repository import GLib

from common import Failure, Processes, holds_for, start_session_bus, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

# Colours the program paints: the table's back, and the detail window's values.
TABLE_GREEN = "00ff7d"
VALUE_GREEN = "008200"


def make_backend(name, processes, runtime_dir, helper_dir):
    if name == "gnome":
        from gnome import GnomeDesktop
        return GnomeDesktop(processes, runtime_dir)
    if name == "kde":
        from kde import KdeDesktop
        return KdeDesktop(processes, runtime_dir, helper_dir)
    if name == "x11":
        from x11 import X11Desktop
        return X11Desktop(processes, runtime_dir, helper_dir)
    if name == "x11-kwin":
        from x11 import KWinX11Desktop
        return KWinX11Desktop(processes, runtime_dir, helper_dir)
    if name == "x11-monitors":
        from x11 import TwoMonitorsX11Desktop
        return TwoMonitorsX11Desktop(processes, runtime_dir, helper_dir)
    if name == "x11-mutter":
        from x11 import MutterX11Desktop
        return MutterX11Desktop(processes, runtime_dir, helper_dir)
    if name == "wlroots":
        from wlroots import WlrootsDesktop
        return WlrootsDesktop(processes, runtime_dir, helper_dir)
    if name == "weston":
        from weston import WestonDesktop
        return WestonDesktop(processes, runtime_dir, helper_dir)
    raise Failure(f"no desktop '{name}'")


# What a test reads of a window that window() found; an error reading one of these of None is a window not listed.
WINDOW_FIELDS = ("title", "width", "height", "active", "accessible")


def looked_at(condition):
    """The condition, false at a look during which an accessible object it read went away (a window closing), or
    during which the tree listed no window it reads (window() gave None, as the registry may for a moment while
    pop-ups come and go, and the condition read a window's field of it): the next look sees what is there. Any other
    error stays an error, a mistake in the test among them."""
    def look():
        try:
            return condition()
        except GLib.GError as error:
            if "No such object path" in error.message:
                return False
            raise
        except AttributeError as error:
            if any(str(error) == f"'NoneType' object has no attribute '{field}'" for field in WINDOW_FIELDS):
                return False
            raise
    return look


def run_test(name, body):
    """Runs a test, body(driver, desktop), as its command line asks: NAME.py DESKTOP PROGRAM [HELPER_DIR]. A failure
    is told with what the screen showed and the test's lines it came through, and ends the run with status 1."""
    desktop, program = sys.argv[1], sys.argv[2]
    driver = Driver(desktop, program, sys.argv[3] if len(sys.argv) > 3 else "")
    try:
        with driver:
            body(driver, desktop)
    except Failure as failure:
        if not failure.reported:
            print(f"FAIL: {failure}", file=sys.stderr)
        if where_in_test(failure):
            print(f"at {where_in_test(failure)}", file=sys.stderr)
        driver.tell_left_out()
        sys.exit(1)
    print(f"PASS: {name} ({desktop})")
    driver.tell_left_out()


def where_in_test(failure):
    """The test's own lines the failure came through, outermost first."""
    frames = [f for f in traceback.extract_tb(failure.__traceback__) if os.path.dirname(f.filename) == HERE
              and os.path.basename(f.filename) not in ("driver.py", "common.py")]
    return " › ".join(f"{os.path.basename(f.filename)}:{f.lineno}" for f in frames)


@dataclass
class Window:
    """One of the program's windows, as the accessibility tree shows it: its size is its client area's."""
    title: str
    width: int
    height: int
    active: bool
    accessible: object


class Driver:
    def __init__(self, backend, program, helper_dir=""):
        self.program = program
        self.runtime_dir = tempfile.mkdtemp(prefix="periodic-desktop-")
        self.processes = Processes(self.runtime_dir)
        self.processes.remove_at_end(self.runtime_dir)
        self.backend_name = backend
        self.helper_dir = helper_dir
        self.app = None
        self.scale = 1.0
        self.test_name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
        self.left_out = []

    def not_checked(self, check, reason):
        """A check this desktop does not let the test make, and why: said at once, and again with the others at the
        test's end (tools/test.sh lists them all for the run)."""
        line = f"not checked: {check} ({self.backend_name}): {reason}"
        print(line, flush=True)
        self.left_out.append(line)

    def tell_left_out(self):
        if self.left_out:
            print(f"{len(self.left_out)} check(s) left out on {self.backend_name}:")
            for line in self.left_out:
                print(f"  {line}")

    def __enter__(self):
        try:
            start_session_bus(self.processes, self.runtime_dir)
            os.environ.pop("DISPLAY", None)
            os.environ.pop("WAYLAND_DISPLAY", None)
            self.backend = make_backend(self.backend_name, self.processes, self.runtime_dir, self.helper_dir)
            self.backend.start()
            reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], capture_output=True)
            if reply.returncode != 0:
                raise Failure("the accessibility bus did not start")
            # pyatspi reaches the accessibility bus through the session bus it finds when it is first imported.
            global pyatspi
            import pyatspi
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, error, trace):
        if isinstance(error, Failure):
            self.report(error)
            error.reported = True
        self.close()
        return False

    def report(self, error):
        print(f"FAIL: {error}", file=sys.stderr)
        if self.app and os.path.exists(self.program_err):
            with open(self.program_err, errors="replace") as err:
                tail = err.read()[-600:]
            if tail:
                print(f"the program's standard error: {tail}", file=sys.stderr)
        if self.app:
            print(f"the program's windows: {self.describe_windows()}", file=sys.stderr)
        try:
            shot = os.path.join(tempfile.gettempdir(), f"{self.test_name}-{self.backend_name}-failure.png")
            self.screen().save(shot)
            print(f"screenshot: {shot}", file=sys.stderr)
        except Exception as reason:  # the screen may be what failed
            print(f"no screenshot: {reason}", file=sys.stderr)

    def close(self):
        backend = getattr(self, "backend", None)
        if backend is not None:
            backend.stop()
        self.processes.end_all()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    # The program.

    def start_program(self, environment=None, unset=(), wrapper=(), accessible=True):
        """Starts the program as a native Wayland client, offering its accessibility tree, and waits for the table.
        A sanitizer build reads the suppressions of what Qt's Wayland client leaves at exit. `environment` (names and
        values) and `unset` (names) change its environment, `wrapper` is a command it runs under (strace; the
        program then has a process id of its own, not the one the accessibility tree is read by). Started with
        accessible=False it offers no accessibility tree: the table is found by its title in the desktop's own list of
        windows (listed_window), and the test drives it by keys."""
        suppressions = os.path.join(HERE, "..", "sanitizers", "wayland.supp")
        env = dict(os.environ, QT_QPA_PLATFORM=self.backend.qt_platform,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":fast_unwind_on_malloc=0",
                   LSAN_OPTIONS=os.environ.get("LSAN_OPTIONS", "") + f":suppressions={os.path.abspath(suppressions)}")
        if not accessible:
            del env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"]
        env.update(environment or {})
        for name in unset:
            env.pop(name, None)
        # Qt gives the accessibility tree device-independent pixels; the screen has `scale` times as many.
        self.scale = float(env.get("QT_SCALE_FACTOR") or 1)
        self.program_err = os.path.join(self.runtime_dir, "program.err")
        argv = [*wrapper, self.program]
        if self.backend.program_command:
            argv = self.backend.program_command(argv)
        with open(self.program_err, "wb") as err:
            self.app = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=err)
        self.processes.started.append(self.app)
        if not accessible:
            self.expect(20, lambda: self.listed_window("ΠΕΡΙΟΔΙΚΟΣ") is not None, "the periodic table did not open")
            self.expect(10, lambda: self.listed_window("ΠΕΡΙΟΔΙΚΟΣ")["active"],
                        "the periodic table did not take the keyboard")
            table = self.listed_window("ΠΕΡΙΟΔΙΚΟΣ")
            area = (table["x"], table["y"], table["width"], table["height"])
            self.expect(10, lambda: self.screen().count(TABLE_GREEN, area) > 0,
                        "the periodic table does not show on the screen")
            self.backend.move(area[0] + area[2] - 20, area[1] + area[3] - 20)
            return
        self.expect(20, lambda: self.window("ΠΕΡΙΟΔΙΚΟΣ") is not None, "the periodic table did not open")
        no_input = self.backend.no_input_reason
        if no_input:
            # No seat: no window takes the keyboard, and no pointer comes in.
            self.not_checked("the pointer and the keys", no_input)
            self.expect(10, lambda: self.screen().count(TABLE_GREEN, (0, 0, 1 << 16, 1 << 16)) > 0,
                        "the periodic table does not show on the screen")
            return
        self.expect(10, lambda: self.window("ΠΕΡΙΟΔΙΚΟΣ").active, "the periodic table did not take the keyboard")
        self.expect(10, lambda: self.screen().count(TABLE_GREEN, (0, 0, 1 << 16, 1 << 16)) > 0,
                    "the periodic table does not show on the screen")
        # A click whose pointer enters the program's window with it may be lost; a user's pointer comes in first.
        x, y, w, h = self.client_area(self.window("ΠΕΡΙΟΔΙΚΟΣ"))
        self.backend.move(x + w - 20, y + h - 20)
        # And the eye waits until the window has come to rest: mutter's own effects grow a window that maps and one
        # that maximizes, and a click meanwhile may not reach the control it was aimed at.
        self.wait_until_still()

    def listed_window(self, title):
        """The topmost window, not minimized, whose title holds `title`, as the desktop lists it (no accessibility
        tree): a dict with its title, the place and size of its client area (x, y, width, height) and whether it is
        active; or None."""
        if not self.backend.windows:
            raise Failure(f"{self.backend_name} lists its windows to no client")
        wanted = " ".join(title.split())
        shown = [w for w in self.backend.windows() if wanted in " ".join(w["title"].split()) and not w["minimized"]]
        return shown[-1] if shown else None

    def active_for_desktop(self, title):
        """Whether the window has the keyboard as the desktop itself shows it, where it lists its windows to a client
        (X11, KWin, sway): a key the desktop takes for itself (Alt+F4) acts on that window. Elsewhere (mutter) the
        program's own view, which the accessibility tree gives, is all there is to go by."""
        if not self.backend.windows:
            return self.window(title) is not None and self.window(title).active
        listed = self.listed_window(title)
        return listed is not None and listed["active"]

    def program_ended(self):
        return self.app.poll() is not None

    def standard_error(self):
        with open(self.program_err, errors="replace") as err:
            return err.read()

    def exit_from_menu(self, cause="File › Έξοδος"):
        """Chooses File › Έξοδος, which must end the program cleanly."""
        self.choose_menu_item("Αρχείο", "Έξοδος")
        self.expect_clean_end(cause)

    def expect_clean_end(self, cause):
        """The program ends after what the user did (`cause`), with status 0 and nothing on its standard error."""
        self.expect(10, self.program_ended, f"{cause} did not end the program")
        if self.app.returncode != 0:
            raise Failure(f"the program exited with status {self.app.returncode}")
        if self.standard_error():
            raise Failure(f"the program wrote to its standard error: {self.standard_error()[:500]}")

    # Waiting, and failing with the reason.

    @staticmethod
    def expect(seconds, condition, failure):
        """Waits for the condition; `failure` is the message, or makes it from what is there by then."""
        if not wait_for(seconds, looked_at(condition)):
            raise Failure(failure() if callable(failure) else failure)

    @staticmethod
    def expect_held(seconds, condition, failure):
        """The condition true at every look for that long; `failure` as for expect()."""
        if not holds_for(seconds, looked_at(condition)):
            raise Failure(failure() if callable(failure) else failure)

    def expect_closed(self, title, failure, seconds=5):
        """The window titled `title` closed: missing at looks at which the tree lists the program with another window
        showing (the registry may list none for a moment while windows come and go), and missing still a second
        later."""
        def closed():
            shown = self.windows()
            return bool(shown) and not any(title in window.title for window in shown)
        self.expect(seconds, closed, failure)
        self.expect_held(1, closed, failure)

    def minimize_with_keys(self, title, gone_from_screen, failure, seconds=5):
        """Minimizes the window titled `title`, which has the keyboard, with the desktop's keys, and expects it
        minimized: gone from the screen (`gone_from_screen()`), yet listed by the program all along, and still a
        second later, as a closed window is not."""
        window = self.window(title)
        if window is None:
            raise Failure(f"{failure}: no window titled '{title}' shows")
        self.keys(*self.backend.minimize_keys)

        def listed():
            try:
                return window.accessible.getIndexInParent() >= 0
            except GLib.GError:
                return False
        self.expect(seconds, lambda: listed() and gone_from_screen(), failure)
        self.expect_held(1, listed, f"{failure}: it closed instead")

    # What the accessibility tree shows.

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.app.pid:
                # A screen reader's cache would miss what changed since the last look.
                app.clear_cache()
                return app
        return None

    def describe_windows(self):
        """Every window the accessibility tree lists for the program, shown or not, with its state: what a failure
        report says of them."""
        try:
            app = self.application()
            if app is None:
                return "the program is not listed"
            described = []
            for accessible in app:
                states = accessible.getState()
                width, height = accessible.queryComponent().getSize()
                flags = [name for name, state in (("showing", pyatspi.STATE_SHOWING),
                                                  ("visible", pyatspi.STATE_VISIBLE),
                                                  ("active", pyatspi.STATE_ACTIVE)) if states.contains(state)]
                described.append(f"'{accessible.name}' {width}x{height} {' '.join(flags) or 'hidden'}")
            return "; ".join(described) or "none"
        except Exception as reason:  # the tree may be what failed
            return f"not readable: {reason}"

    def window(self, title):
        """The program's showing window whose title holds `title`, or None."""
        return next((window for window in self.windows() if title in window.title), None)

    def windows(self):
        """The program's windows that show, pop-ups included."""
        shown = []
        for accessible in self.application() or []:
            try:
                if accessible is not None and accessible.getState().contains(pyatspi.STATE_SHOWING):
                    width, height = accessible.queryComponent().getSize()
                    active = accessible.getState().contains(pyatspi.STATE_ACTIVE)
                    shown.append(Window(accessible.name, width, height, active, accessible))
            except GLib.GError as error:
                # A window that closed while it was being read is not there.
                if "No such object path" not in error.message:
                    raise
        return shown

    def windows_titled(self, title):
        """How many of the program's windows whose title holds `title` show."""
        return sum(1 for accessible in self.application() or []
                   if accessible is not None and title in accessible.name
                   and accessible.getState().contains(pyatspi.STATE_SHOWING))

    def active_title(self):
        app = self.application()
        for accessible in app or []:
            if accessible is not None and accessible.getState().contains(pyatspi.STATE_ACTIVE):
                return accessible.name
        return None

    def control(self, window, *names):
        """The showing control reached from `window` by following accessible names down the tree; a name that ends
        in ", " matches the start of a name (an element button's «Σίδηρος, 26, μέταλλο»)."""
        found = window.accessible

        def wanted(name):
            def match(a):
                if a is None or not (a.name == name or (name.endswith(", ") and a.name.startswith(name))):
                    return False
                if not a.getState().contains(pyatspi.STATE_SHOWING):
                    return False
                width, height = a.queryComponent().getSize()
                return width > 0 and height > 0
            return match

        for name in names:
            found = pyatspi.findDescendant(found, wanted(name))
            if found is None:
                return None
        return found

    def element_buttons(self, window):
        """The table's element buttons, named «Σίδηρος, 26, μέταλλο»: a name, the atomic number, the class."""
        def element(a):
            parts = a.name.split(", ") if a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON else []
            return len(parts) >= 2 and parts[1].isdigit()
        return pyatspi.findAllDescendants(window.accessible, element)

    def focused_name(self, window):
        focused = pyatspi.findDescendant(window.accessible,
                                         lambda a: a is not None and a.getState().contains(pyatspi.STATE_FOCUSED))
        return focused.name if focused else None

    # Where things stand on the screen.

    def client_area(self, window):
        """(x, y, width, height) of the window's client area on the screen, or None where it does not show."""
        place = self.backend.client_area(window)
        return place and (place[0], place[1], round(window.width * self.scale), round(window.height * self.scale))

    def area(self, title):
        """The client area of the program's window whose title holds `title`, once it shows whole on the screen."""
        found = []
        self.expect(5, lambda: found.append(self.client_area(self.window(title))) or found[-1] is not None,
                    f"the window '{title}' does not show whole on the screen")
        return found[-1]

    def control_rect(self, window, accessible):
        area = self.client_area(window)
        if area is None:
            raise Failure(f"the window '{window.title}' does not show on the screen")
        # Qt 6.4 on X11 answers a request for extents in window coordinates with a size grown by the window's place
        # on the screen; the place and the size asked apart are right everywhere.
        component = accessible.queryComponent()
        x, y = component.getPosition(pyatspi.WINDOW_COORDS)
        width, height = component.getSize()
        scale = self.scale
        return area[0] + round(x * scale), area[1] + round(y * scale), round(width * scale), round(height * scale)

    def screen(self):
        return self.backend.screen()

    def popup(self):
        """The screen rectangle (x, y, width, height) of the program's pop-up that shows (a tooltip, a context menu,
        a menu of the bar), the topmost where there are more; None where none shows. Pop-ups are in no accessibility
        tree: X11 lists them as override-redirect windows, KWin to a script; on mutter and sway, which list them to
        no client, they are found by the framed panel they paint (common.painted_popups). A panel that holds one of
        the program's windows whole, as Qt's one-pixel frame on mutter holds a detail window, is that window."""
        sizes = {(window.width, window.height) for window in self.windows()}
        shown = [rect for rect in self.backend.popups(self.app.pid) if (rect[2] - 2, rect[3] - 2) not in sizes]
        return shown[-1] if shown else None

    # Acting as a user.

    def click_at(self, x, y):
        self.backend.click(x, y)

    def click_rect(self, rect):
        x, y, w, h = rect
        self.backend.click(x + w // 2, y + h // 2)

    def click_control(self, window_title, *names):
        window = self.window(window_title)
        if window is None:
            raise Failure(f"no window titled like '{window_title}'")
        control = self.control(window, *names)
        if control is None:
            raise Failure(f"the window '{window_title}' shows no {' › '.join(names)}")
        self.click_rect(self.control_rect(window, control))

    def keys(self, *names):
        self.backend.keys(*names)

    def close_active(self):
        """The compositor's own way to close the active window: its key, or its command where it takes no key."""
        if self.backend.close_keys:
            self.keys(*self.backend.close_keys)
        else:
            self.backend.close_active()

    def maximize(self, window):
        """As a user maximizes the active window: the desktop's key for it, or a double click on the title bar."""
        if self.backend.maximize_keys:
            self.keys(*self.backend.maximize_keys)
            return
        x, y, w, h = self.client_area(window)
        self.backend.click(x + w // 3, y - 10)
        self.backend.click(x + w // 3, y - 10)

    def hold(self):
        """Stops the program, so that what the user does next waits for it, all at once."""
        self.app.send_signal(signal.SIGSTOP)

    def release(self):
        self.app.send_signal(signal.SIGCONT)

    def wait_until_still(self, seconds=0.5, within=10):
        """Waits until the screen has shown one picture for `seconds`: what the compositor animates has come to rest,
        as a user's eye waits for it. mutter 48 goes on shrinking a window it minimizes after none of its colours
        shows any more, and until it is done gives the pointer's clicks to that window."""
        last = [self.screen().pixels]

        def unchanged():
            now = self.screen().pixels
            same = now == last[0]
            last[0] = now
            return same
        if not wait_for(within, lambda: holds_for(seconds, unchanged)):
            raise Failure(f"the screen did not come to rest within {within} s")

    def drag_window(self, window, dx, dy):
        """Takes the window by its title bar, just above its client area, and moves it by (dx, dy) as a hand does: in
        small steps, past the distance at which the desktop starts a move, going on until the window follows. The
        desktop starts the move when the program asks for it on the press; a busy program asks late, and the window
        then follows only what the pointer does after that, at a distance: the hand makes up for it, as an eye on the
        window does."""
        x, y, w, h = self.client_area(window)
        start = (x + w // 3, y - 10)

        def where():
            shown = self.window(window.title)
            area = self.client_area(shown) if shown else None
            return area[:2] if area else None

        def steady_place():
            """Where the window stands once the picture stops changing."""
            seen = [where()]

            def unchanged():
                now = where()
                same = now == seen[0]
                seen[0] = now
                return same
            wait_for(5, lambda: holds_for(0.5, looked_at(unchanged)))
            return seen[0]

        self.backend.press(*start)
        try:
            pointer = (0, 0)
            for step in range(1, 16):
                pointer = (4 * step, 4 * step)
                self.backend.move(start[0] + pointer[0], start[1] + pointer[1])
                if step >= 5 and wait_for(0.5 if step > 5 else 2, lambda: where() not in (None, (x, y))):
                    break
            place = steady_place()
            if place in (None, (x, y)):
                raise Failure(f"the window '{window.title}' did not follow the pointer by its title bar from {(x, y)}: "
                              f"{f'its client area at {place}' if place else 'its frame not found'}")
            behind = (pointer[0] - (place[0] - x), pointer[1] - (place[1] - y))
            goal = (dx + behind[0], dy + behind[1])
            for step in range(1, 11):
                self.backend.move(start[0] + pointer[0] + (goal[0] - pointer[0]) * step // 10,
                                  start[1] + pointer[1] + (goal[1] - pointer[1]) * step // 10)
            self.expect(5, lambda: where() == (x + dx, y + dy),
                        lambda: f"the window '{window.title}' did not follow the pointer to ({x + dx}, {y + dy}): "
                                f"its client area at {where()}")
        finally:
            self.backend.release()

    def choose_menu_item(self, title, item):
        """Opens the table's menu with a click on its title, then clicks the item once it shows: the pointer goes
        onto the item first, as a user's does, so that its entering the pop-up is not taken for the click."""
        self.click_control("ΠΕΡΙΟΔΙΚΟΣ", title)
        table = self.window("ΠΕΡΙΟΔΙΚΟΣ")
        self.expect(5, lambda: self.control(table, title, item) is not None,
                    f"the menu '{title}' shows no item '{item}'")
        x, y, w, h = self.control_rect(table, self.control(table, title, item))
        self.backend.move(x + w // 2, y + h // 2)
        self.backend.click(x + w // 2, y + h // 2)

    # What shows in front.

    def in_front(self, window, colour):
        """Whether the window shows whole and in front: over its client area a colour of its own, and none of the
        table's green."""
        area = self.client_area(window)
        if area is None:
            return False
        screen = self.screen()
        return screen.count(colour, area) > 0 and screen.count(TABLE_GREEN, area) == 0
