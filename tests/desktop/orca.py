#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind student with the screen reader Orca, and what Orca says: the table's title and hydrogen; silver, typed as 47
# and said once; Space, which announces silver and leaves the keyboard in the table; F6 into silver's window, whose
# title and 21 captions with their values Orca reads in the window's order, down the left column, then the right, and
# whose values its flat review reads line by line, each with its caption; Shift+F10 there, the window's context menu;
# F6 back to silver in the table; then californium, whose window holds empty values and a dash; F10, the File menu.
# Orca runs with a home, settings and runtime folder of the test's own and a debug log, whose SPEECH OUTPUT lines are
# what it says; speech goes to speech-dispatcher's dummy module, on ALSA's null device. Orca refuses to start while
# another Orca runs as the same user: CTest runs this test alone (a resource lock), and it fails, saying why, where
# another one runs. Whatever Orca and speech-dispatcher start carries a tag in its environment, and goes when the test
# ends, also when the test is killed.
#   orca.py x11 PROGRAM [HELPER_DIR]
import difflib
import inspect
import os
import re
import subprocess
import sys

from common import DETACHED, holds_for, wait_for
from driver import HERE, Failure, run_test

# Orca as it is, its debug log written a line at a time: from a folder of its own, as the folder of the script Python
# runs comes first on its module path, and Orca's own «orca» module must not meet this file.
ORCA_LOGGED = os.path.join(HERE, "reader", "orca_logged.py")
TABLE = "ΠΕΡΙΟΔΙΚΟΣ"
SPEECHD_CONF = """\
LogLevel 3
LogDir "default"
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Timeout 0
"""
TAG = "ORCA_TEST_TAG"
# The role Orca says after a button's name: "push button" in Orca 43, "button" in Orca 48.
BUTTON = "(push )?button"

# What Orca must say in silver's and in californium's window, the captions without their placing blanks, the raised
# digits as digits, in the window's order; typed in from the table.
SILVER = [
    "Ατομικός Αριθμός (Ζ) 47",
    "Έτος ανακάλυψης αρχαιότητα",
    "Φυσική κατάσταση Στερεό",
    "Σχετική ατομική μάζα (u) 107.8682",
    "Σημείο τήξης (C) 961.78",
    "Σημείο βρασμού (C) 2162",
    "Πυκνότητα (g/mL) 10.5",
    "Ατομική ακτίνα (A) 1.75",
    "Ομοιοπολική ακτίνα (A) 1.34",
    "Ενθαλπία Τήξης (kJ/mol) 11.28",
    "Ενθαλπία εξαέρωσης (kJ/mol) 250.58",
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων 107,109",
    "Αριθμοί οξείδωσης +1",
    "Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:18,O:1",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Kr  4d10  5s1",
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 7.576 , 21.49 , 34.83",
    "Ηλεκτρονιοσυγγένια (kJ/mol) 125.6",
    "Ηλεκτραρνητικότητα κατά Pauling 1.93",
    "Θερμική αγωγιμότητα (W/cm*K) 4.29",
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm) 630*10 εις την 3",
    "Ειδική θερμότητα (J/g*K) 0.235",
]
CALIFORNIUM = [
    "Ατομικός Αριθμός (Ζ) 98",
    "Έτος ανακάλυψης 1950",
    "Φυσική κατάσταση Στερεό",
    "Σχετική ατομική μάζα (u) 251",
    "Σημείο τήξης (C)",
    "Σημείο βρασμού (C)",
    "Πυκνότητα (g/mL)",
    "Ατομική ακτίνα (A)",
    "Ομοιοπολική ακτίνα (A)",
    "Ενθαλπία Τήξης (kJ/mol)",
    "Ενθαλπία εξαέρωσης (kJ/mol)",
    "Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων τεχνητό ραδιενεργό",
    "Αριθμοί οξείδωσης +3",
    "Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:32,O:28,P:8,Q:2",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Rn 5f10 7s2",
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 6.30",
    "Ηλεκτρονιοσυγγένια (kJ/mol)",
    "Ηλεκτραρνητικότητα κατά Pauling",
    "Θερμική αγωγιμότητα (W/cm*K) 0.1",
    "Ηλεκτρική αγωγιμότητα (1/Ω*cm) -",
    "Ειδική θερμότητα (J/g*K)",
]
SILVER_LINES = [
    "Ατομικός Αριθμός (Ζ) 47 Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων 107,109",
    "Έτος ανακάλυψης αρχαιότητα Αριθμοί οξείδωσης +1",
    "Φυσική κατάσταση Στερεό Κατανομή ηλεκτρονίων σε στοιβάδες K:2,L:8,M:18,N:18,O:1",
    "Σχετική ατομική μάζα (u) 107.8682",
    "Κατανομή ηλεκτρονίων σε υποστοιβάδες Kr  4d10  5s1",
    "Σημείο τήξης (C) 961.78",
    "Δυναμικό ιονισμού (1, 2, 3) (eV) 7.576 , 21.49 , 34.83",
    "Σημείο βρασμού (C) 2162",
    "Ηλεκτρονιοσυγγένια (kJ/mol) 125.6",
    "Πυκνότητα (g/mL) 10.5",
    "OK Ηλεκτραρνητικότητα κατά Pauling 1.93",
    "Ατομική ακτίνα (A) 1.75",
    "Θερμική αγωγιμότητα (W/cm*K) 4.29",
    "Ομοιοπολική ακτίνα (A) 1.34",
    "Ενθαλπία Τήξης (kJ/mol) 11.28 Ηλεκτρική αγωγιμότητα (1/Ω*cm) 630*10 εις την 3",
    "Ενθαλπία εξαέρωσης (kJ/mol) 250.58",
    "Ειδική θερμότητα (J/g*K) 0.235",
]

# The guard that kills what carries the tag in its environment (common.DETACHED says when).
GUARD_MAIN = DETACHED + """
sys.stdin.read()
end_tagged(sys.argv[1], (os.getpid(),))
"""


def end_tagged(tag, spared=()):
    """Kills every process whose environment holds `tag` (NAME=VALUE), but the spared, until none is left: one may
    start another while they go. Returns the ids it killed."""
    import os
    import signal
    import time
    wanted = tag.encode()
    killed = []
    for _ in range(20):
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in spared:
                continue
            try:
                # A process that ended has no environment to read, or is gone.
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if wanted in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        if not found:
            break
        for pid in found:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        killed += found
        time.sleep(0.05)
    return killed


class Reader:
    """Orca and speech-dispatcher, with a home of their own, and what Orca said."""

    def __init__(self, d):
        self.d = d
        self.folder = os.path.join(d.runtime_dir, "reader")
        self.tag = f"{TAG}={self.folder}"
        self.log = os.path.join(self.folder, "log", "orca.log")
        home = os.path.join(self.folder, "home")
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                        XDG_DATA_HOME=os.path.join(self.folder, "data"),
                        XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
                        XDG_RUNTIME_DIR=os.path.join(self.folder, "run"), GSETTINGS_BACKEND="memory")
        self.env[TAG] = self.folder
        # Its runtime folder is its own: a Wayland display is named by its full path.
        if os.environ.get("WAYLAND_DISPLAY"):
            self.env["WAYLAND_DISPLAY"] = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.guard = None
        self.orca = self.speechd = None

    def start(self):
        env = self.env
        for path in (env["HOME"], os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher"), env["XDG_DATA_HOME"],
                     env["XDG_CACHE_HOME"], env["XDG_RUNTIME_DIR"], os.path.dirname(self.log)):
            os.makedirs(path, mode=0o700, exist_ok=True)
        with open(os.path.join(env["HOME"], ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\n")
        with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        guard_env = {k: v for k, v in os.environ.items() if k != TAG}
        starter = subprocess.Popen([sys.executable, "-c", "import os\n" + inspect.getsource(end_tagged) + GUARD_MAIN,
                                    self.tag], stdin=subprocess.PIPE, env=guard_env)
        starter.wait()
        self.guard = starter.stdin

        processes = self.d.processes
        # In the foreground, as the test's own child: a daemon would outlive the test.
        self.speechd = processes.start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir",
                                                   os.path.dirname(self.log)], env=env)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        if not wait_for(10, lambda: os.path.exists(socket)):
            raise Failure(f"speech-dispatcher did not start: {processes.log_tail(self.speechd)}")
        try:
            spoken = subprocess.run(["spd-say", "--wait", "test"], env=env, capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            spoken = None
        if spoken is None or spoken.returncode != 0:
            raise Failure("speech-dispatcher cannot speak to its dummy module")
        self.orca = processes.start("orca", ["/usr/bin/python3", ORCA_LOGGED, f"--debug-file={self.log}"], env=env)

        # Orca logs that it listens to the accessibility bus as it starts its event loop: "Starting ATSPI registry"
        # (Orca 43), "Starting Atspi main event loop" (Orca 48).
        def ready():
            return self.orca.poll() is not None or re.search(r"ORCA: Starting (ATSPI registry|Atspi main event loop)",
                                                             self.read_log()) is not None

        if not wait_for(30, ready) or self.orca.poll() is not None:
            said = processes.log_tail(self.orca) or "\n".join(self.read_log().splitlines()[-5:])
            raise Failure(f"Orca did not start: {said}")
        if "Using speech server factory: speechdispatcherfactory" not in self.read_log():
            raise Failure("Orca found no speech server")

    def stop(self):
        """Orca and speech-dispatcher end, and whatever they started."""
        for process in (self.orca, self.speechd):
            if process is not None:
                self.d.processes.end(process)
        left = end_tagged(self.tag, (os.getpid(),))
        if left:
            print(f"killed what Orca or speech-dispatcher left running: {left}")
        if self.guard is not None:
            self.guard.close()

    def read_log(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    # What Orca has said.

    # Orca logs an utterance as '…' followed by its voice, '…'{…} or '…'[{…}].
    SPOKEN = re.compile(r"^[0-9:.]* - SPEECH OUTPUT: '(.*)' ?\[?\{.*\}\]?$", re.M)

    def said(self):
        """What Orca has said, one utterance an item, without its voice settings."""
        return self.SPOKEN.findall(self.read_log())

    def mark(self):
        return len(self.said())

    def said_since(self, mark):
        return self.said()[mark:]

    def told_since(self, mark):
        return "|".join(self.said_since(mark))

    def hears(self, mark, pattern, what):
        """Waits for an utterance since the mark that matches the pattern; fails with what Orca said instead."""
        found = re.compile(pattern)
        if not wait_for(10, lambda: any(found.search(line) for line in self.said_since(mark))):
            raise Failure(f"{what}: Orca said: {self.told_since(mark)}")

    def hears_notification(self, mark, message, what):
        """Waits for a notification since the mark: Orca 43 says its role and message as one utterance, Orca 48 as
        two, one after the other."""
        found = re.compile(rf"(^|\|)notification[ |]{re.escape(message)}(\||$)")
        if not wait_for(10, lambda: found.search(self.told_since(mark))):
            raise Failure(f"{what}: Orca said: {self.told_since(mark)}")

    def forgets_what_it_read(self):
        """Orca 48 keeps what it generated for an object, a window's description among it, and forgets it all every
        two seconds, whatever changed meanwhile (Orca's generator.py): the same window, refilled, would be read with
        its old values until then. Waits for the next forgetting, where Orca logs one."""
        cleared = "GENERATOR: Clearing cache."
        seen = self.read_log().count(cleared)
        if seen and not wait_for(5, lambda: self.read_log().count(cleared) > seen):
            raise Failure("Orca did not clear what it keeps of the objects it read within 5 s")

    def dialog_read(self, mark, title):
        """The dialog's reading since the mark, after its title and role: its values, one an item (Orca ends it with
        a full stop of its own where it says more after it)."""
        readings = [line for line in self.said_since(mark) if f"{title} dialog " in line]
        if not readings:
            return []
        reading = readings[-1].rsplit("dialog ", 1)[1].removesuffix(".")
        # Orca 48 says a dialog's description twice, one after the other: as its static text and again as its
        # description, which its braille output had asked for first and kept (Orca's generator.py). The program
        # gives it once.
        half = (len(reading) - 1) // 2
        if len(reading) % 2 == 1 and reading[half] == " " and reading[:half] == reading[half + 1:]:
            print(f"Orca said the description of '{title.strip()}' twice over, as Orca 48 says every dialog's")
            reading = reading[:half]
        return reading.split(". ")

    def reads_values(self, mark, title, what, expected):
        read = self.dialog_read(mark, title)
        if read != expected:
            diff = list(difflib.unified_diff(expected, read, "expected", "read", lineterm="", n=0))[2:14]
            raise Failure(f"{what}: Orca read {' / '.join(diff)}")

    def reviews(self, key, what, lines):
        """Flat review, a line a key (KP_Home the line above, KP_Page_Up the line below, in Orca's desktop layout):
        each key must bring the next line expected."""
        for line in lines:
            mark = self.mark()
            self.d.keys(key)
            if not wait_for(10, lambda: line in self.said_since(mark)):
                raise Failure(f"{what}: {key} brought {self.told_since(mark)}, not '{line}'")


def own_lines(text):
    """The lines of the program's standard error but those of a late answer to a key: Qt's accessibility bridge asks
    the reader about each key before the program takes it, and says so on standard error when the answer is late, as
    while Orca reads out a window; the key then goes to the program all the same."""
    return [line for line in text.splitlines()
            if not line.startswith('QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply"')]


def type_digits(d, digits):
    for digit in digits:
        d.keys(digit)


def main(d, desktop):
    other = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                           text=True).stdout.split()
    if other:
        raise Failure(f"another Orca runs as this user (process {other[0]}): Orca refuses to start beside it")
    reader = Reader(d)
    try:
        try:
            reader.start()
        except Failure as failure:
            # The headless compositors run without Xwayland. Where Orca ends at its start for want of an X display
            # (Orca 43 runs xkbcomp on it; Orca 48 keeps its modifier keys in an X keymap), the test says so, in
            # Orca's words, and checks what it can: that Orca said so and nothing else.
            if desktop != "x11" and reader.orca is not None and reader.orca.poll() is not None \
                    and "DISPLAY" in str(failure):
                words = [line.strip() for line in str(failure).splitlines() if "DISPLAY" in line]
                d.not_checked("what Orca says", f"Orca needs an X display, which {desktop} does not offer; it ended "
                                                f"saying: {words[-1]}")
                return
            raise
        read_the_program(d, reader)
    finally:
        reader.stop()


def read_the_program(d, reader):
    at = reader.mark()
    d.start_program()
    reader.hears(at, r"^ΠΕΡΙΟΔΙΚΟΣ  ΠΙΝΑΚΑΣ  Πλαστόνιος \(Χημικός\)  plastonios@example\.org frame",
                 "the table's title")
    reader.hears(at, rf"^Υδρογόνο, 1, αμέταλλο {BUTTON}", "hydrogen, with its class")

    at = reader.mark()
    type_digits(d, "47")
    reader.hears(at, rf"^Άργυρος, 47, μέταλλο {BUTTON}", "typing 47")
    at = reader.mark()
    d.keys("space")
    reader.hears_notification(at, "Άργυρος (Ag)", "Space on silver")
    if not holds_for(1, lambda: sum(line.startswith("Άργυρος, 47") for line in reader.said()) == 1):
        raise Failure(f"silver was said more than once: {reader.told_since(0)}")
    d.expect_held(1, lambda: d.window(TABLE).active, "Space took the keyboard from the table")

    at = reader.mark()
    d.keys("F6")
    reader.hears(at, rf"^OK {BUTTON}", "F6 into silver's window")
    reader.reads_values(at, " Άργυρος    (Ag)", "F6 into silver's window", SILVER)

    # From OK's line up to the top, then down to the bottom.
    reader.reviews("KP_Home", "flat review up silver's window", SILVER_LINES[9::-1])
    reader.reviews("KP_Page_Up", "flat review down silver's window", SILVER_LINES[1:])

    # The window's context menu from the keyboard, its first item lit and said; Down says the next. The menu is no
    # window of the accessibility tree: X11 lists it to another client, as a window the window manager does not frame.
    at = reader.mark()
    d.keys("Shift_L", "F10")
    d.expect(5, lambda: d.popup() is not None, "Shift+F10 opened no context menu")
    reader.hears(at, r"^Αντιγραφή", "Shift+F10 in silver's window")
    at = reader.mark()
    d.keys("Down")
    reader.hears(at, r"^Εκτύπωση…", "Down in the context menu")
    at = reader.mark()
    d.keys("Escape")
    d.expect(5, lambda: not d.popup() is not None, "Escape did not close the context menu")
    reader.hears(at, rf"^OK {BUTTON}", "Escape from the context menu")

    at = reader.mark()
    d.keys("F6")
    reader.hears(at, rf"^Άργυρος, 47, μέταλλο {BUTTON}", "F6 back to the table")

    # Escape ends the text typed before, whenever it was.
    d.keys("Escape")
    at = reader.mark()
    type_digits(d, "98")
    reader.hears(at, rf"^Καλιφόρνιο, 98, μέταλλο {BUTTON}", "typing 98")
    d.keys("space")
    reader.hears_notification(at, "Καλιφόρνιο (Cf)", "Space on californium")
    reader.forgets_what_it_read()
    at = reader.mark()
    d.keys("F6")
    reader.hears(at, rf"^OK {BUTTON}", "F6 into californium's window")
    reader.reads_values(at, " Καλιφόρνιο    (Cf)", "F6 into californium's window", CALIFORNIUM)

    at = reader.mark()
    d.keys("F6")
    reader.hears(at, rf"^Καλιφόρνιο, 98, μέταλλο {BUTTON}", "F6 back to the table")
    at = reader.mark()
    d.keys("F10")
    reader.hears(at, r"^Αρχείο\.?$", "F10")

    if d.program_ended():
        raise Failure("the program ended")
    others = own_lines(d.standard_error())
    if others:
        raise Failure(f"the program wrote to its standard error: {' / '.join(others[:5])}")

if __name__ == "__main__":
    run_test("orca", main)
