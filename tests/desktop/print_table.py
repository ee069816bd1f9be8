#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A teacher prints: Ctrl+P in the table opens the print preview, its Print button the print dialog, whose Print sends
# the job to the desktop's printing system; the job arrives as a PDF with the whole table on it. Silver's values are
# printed from its window the same way, and File › Εκτύπωση… opens the same preview, which prints nothing when
# closed. The printing system is a CUPS server of the test's own, whose one queue writes each job into a folder.
#   print_table.py DESKTOP PROGRAM [HELPER_DIR]
import os
import re
import subprocess
import tempfile

from common import Failure, wait_for
from driver import run_test
from steps import TABLE, click_table

PREVIEW = "Εκτύπωση"
DIALOG = "Print"

# Keeps the job's document in the folder that the device URI names (keep:/folder); lists no devices.
KEEP_BACKEND = """#!/bin/sh
[ $# -eq 0 ] && exit 0
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"${DEVICE_URI#keep:}/job-$1"
"""


class Cups:
    """A CUPS scheduler with its configuration, state and programs in a folder of the test's, listening on a socket
    there that only the test's programs are pointed at (CUPS_SERVER). Its backends are the system's but one: a queue
    that keeps each job as a file. It ends with the test's other processes, its folder with the test."""

    def __init__(self, d):
        self.dir = tempfile.mkdtemp(prefix="periodic-cups-")
        d.processes.remove_at_end(self.dir)
        # The scheduler runs its backends as lp, which writes the jobs into the folder.
        os.chmod(self.dir, 0o755)
        self.jobs = os.path.join(self.dir, "jobs")
        os.mkdir(self.jobs)
        os.chmod(self.jobs, 0o777)
        for sub in ("spool", "cache", "state", "log", "bin/backend"):
            os.makedirs(os.path.join(self.dir, sub))
        os.symlink("/usr/lib/cups/daemon", os.path.join(self.dir, "bin", "daemon"))
        backend = os.path.join(self.dir, "bin", "backend", "keep")
        with open(backend, "w") as out:
            out.write(KEEP_BACKEND)
        for path in (os.path.join(self.dir, "bin"), os.path.dirname(backend), backend):
            os.chmod(path, 0o755)
        self.socket = os.path.join(self.dir, "cups.sock")
        conf, files = os.path.join(self.dir, "cupsd.conf"), os.path.join(self.dir, "cups-files.conf")
        with open(conf, "w") as out:
            out.write(f"Listen {self.socket}\nLogLevel info\nWebInterface No\nBrowsing No\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        with open(files, "w") as out:
            root = self.dir
            out.write(f"ServerRoot {root}\nServerBin {root}/bin\nDataDir /usr/share/cups\nRequestRoot {root}/spool\n"
                      f"TempDir {root}/spool\nCacheDir {root}/cache\nStateDir {root}/state\n"
                      f"AccessLog {root}/log/access_log\nErrorLog {root}/log/error_log\nPageLog {root}/log/page_log\n"
                      f"Printcap {root}/printcap\nUser lp\nGroup lp\n")
        self.cupsd = d.processes.start("cupsd", ["/usr/sbin/cupsd", "-f", "-c", conf, "-s", files],
                                       env=os.environ.copy())
        # The program started later finds the scheduler here, as do lpstat and lpadmin.
        os.environ["CUPS_SERVER"] = self.socket
        if not wait_for(10, lambda: "scheduler is running" in self._lp("lpstat", "-r").stdout):
            answer = self._lp("lpstat", "-r")
            raise Failure(f"the CUPS server did not start: lpstat -r says '{(answer.stdout + answer.stderr).strip()}'; "
                          f"{d.processes.log_tail(self.cupsd)}{self.error_log()}")
        # A queue without a driver passes the program's PDF on as it is.
        added = self._lp("lpadmin", "-p", "classroom", "-E", "-v", f"keep:{self.jobs}", "-m", "raw")
        if added.returncode != 0:
            raise Failure(f"lpadmin could not add the queue: {added.stderr.strip()}")
        if self._lp("lpadmin", "-d", "classroom").returncode != 0:
            raise Failure("lpadmin could not make the queue the default")

    @staticmethod
    def _lp(*argv):
        try:
            return subprocess.run(argv, capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} got no answer from the CUPS server within 20 s")

    def job(self):
        """The path of a job that arrived, or None."""
        names = sorted(os.listdir(self.jobs))
        return os.path.join(self.jobs, names[0]) if names else None

    def queued(self):
        """Whether the queue holds a job it has not finished with."""
        return self._lp("lpstat", "-o", "classroom").stdout.strip() != ""

    def job_done(self):
        """A job arrived and the queue has finished with it: its backend wrote it whole."""
        return self.job() is not None and not self.queued()

    def error_log(self):
        try:
            with open(os.path.join(self.dir, "log", "error_log"), errors="replace") as log:
                return "".join(log.readlines()[-5:]).strip()
        except OSError:
            return ""


def exactly(d, title):
    """How many of the program's windows titled exactly so show."""
    return sum(1 for window in d.windows() if window.title == title)


def titled(d, title):
    """The program's showing window titled exactly so, or None."""
    return next((window for window in d.windows() if window.title == title), None)


def active(d, title):
    window = titled(d, title)
    return window is not None and window.active


def open_preview(d, cause):
    d.expect(10, lambda: exactly(d, PREVIEW) == 1, f"{cause} opened no single window titled '{PREVIEW}'")
    d.expect(10, lambda: active(d, PREVIEW), "the print preview did not take the keyboard")
    # Whole on the screen, where the Print button can be clicked.
    d.area(PREVIEW)


def print_from_preview(d, cups):
    """Clicks the preview's Print button, then presses Return in the print dialog, whose default button is Print,
    once it has the keyboard; waits for the job to arrive and for the preview to close."""
    preview = titled(d, PREVIEW)
    x, y, w, h = d.control_rect(preview, d.control(preview, "Print"))
    # The pointer comes onto the button first, as a user's does.
    d.backend.move(x + w // 2, y + h // 2)
    d.click_at(x + w // 2, y + h // 2)
    d.expect(10, lambda: exactly(d, DIALOG) == 1, f"the preview's Print opened no single window titled '{DIALOG}'")
    d.expect(10, lambda: active(d, DIALOG), "the print dialog did not take the keyboard")
    d.keys("Return")
    if not wait_for(30, cups.job_done):
        raise Failure(f"no print job arrived: {cups.error_log()}")
    d.expect_closed(PREVIEW, "the preview stayed open after printing", seconds=10)


def check_job(cups, orientation, words):
    """The job is a PDF on one page of the given orientation that holds these words; it is taken away."""
    job = cups.job()
    with open(job, "rb") as data:
        start = data.read(40)
    if not start.startswith(b"%PDF-"):
        raise Failure(f"the job is no PDF: {start!r}")
    info = subprocess.run(["pdfinfo", job], capture_output=True, text=True).stdout
    fields = dict(line.split(":", 1) for line in info.splitlines() if ":" in line)
    pages = fields.get("Pages", "").strip()
    if pages != "1":
        raise Failure(f"the job has {pages} pages")
    size = fields.get("Page size", "").strip()
    measured = re.match(r"([0-9.]+) x ([0-9.]+) pts", size)
    if not measured:
        raise Failure(f"pdfinfo tells no page size for the job: {info.strip()}")
    width, height = float(measured.group(1)), float(measured.group(2))
    if orientation == "landscape" and not width > height:
        raise Failure(f"the page is {size}, not landscape")
    if orientation == "portrait" and not width < height:
        raise Failure(f"the page is {size}, not portrait")
    text = subprocess.run(["pdftotext", job, "-"], capture_output=True, text=True).stdout
    for word in words:
        if word not in text:
            raise Failure(f"the printed page has no '{word}'")
    os.remove(job)


def main(d, desktop):
    cups = Cups(d)
    d.start_program()

    # Ctrl+P in the table, which has the keyboard.
    d.keys("Control_L", "p")
    open_preview(d, "Ctrl+P in the table")
    print_from_preview(d, cups)
    check_job(cups, "landscape", ["ΠΕΡΙΟΔΙΚΟΣ", "ΠΙΝΑΚΑΣ", "Λανθανίδες", "Ακτινίδες", "Μέταλλα", "Αμέταλλα",
                                  "Επαμφοτερίζοντα", "1 H", "47", "Ag", "118", "Uuo", "57", "La", "103", "Lr"])

    # Silver's window, with the keyboard in it, then Ctrl+P.
    d.click_control(TABLE, "Άργυρος, 47, ")
    d.expect(10, lambda: d.window("Άργυρος") is not None, "silver's values did not show")
    x, y, w, h = d.area("Άργυρος")
    d.click_at(x + 4, y + h - 4)
    d.expect(10, lambda: d.window("Άργυρος") is not None and d.window("Άργυρος").active,
             "a click in the detail window did not activate it")
    d.keys("Control_L", "p")
    open_preview(d, "Ctrl+P in silver's window")
    print_from_preview(d, cups)
    check_job(cups, "portrait", ["Άργυρος", "(Ag)", "Πυκνότητα", "10.5", "K:2,L:8,M:18,N:18,O:1", "961.78"])

    # File › Εκτύπωση…, closed without printing: no job.
    click_table(d, d.area("Άργυρος"))
    d.choose_menu_item("Αρχείο", "Εκτύπωση…")
    open_preview(d, "File › Εκτύπωση…")
    d.close_active()
    d.expect_closed(PREVIEW, "the preview did not close", seconds=10)
    d.expect_held(2, lambda: cups.job() is None and not cups.queued(), "closing the preview printed")
    if d.program_ended():
        raise Failure("the program ended")
    # Nothing on standard error, and a clean end: what the dialogs left behind goes with the program.
    d.exit_from_menu()


if __name__ == "__main__":
    run_test("print_table", main)
