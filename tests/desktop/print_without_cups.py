#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop without a printing system: Ctrl+P still opens the preview, whose print dialog offers what Qt offers then
# (a PDF file) and cancelled writes nothing; File › Αποθήκευση ως PDF… saves the table under the name typed, ".pdf"
# added; nothing hangs and nothing reaches standard error.
#   print_without_cups.py DESKTOP PROGRAM [HELPER_DIR]
import glob
import os
import subprocess
import tempfile

from common import Failure, wait_for
from driver import run_test
from print_table import DIALOG, PREVIEW, active, exactly, open_preview, titled

SAVE = "Αποθήκευση ως PDF"


def main(d, desktop):
    out = tempfile.mkdtemp(prefix="periodic-pdf-")
    d.processes.remove_at_end(out)
    # The user's documents are kept in `out`, as the desktop's folder settings (user-dirs.dirs) name it: the save
    # dialog opens there. A name typed there, with no folder, meets no other file's name, so the name field's
    # completer shows no pop-up, which on Wayland would take the keys typed while it opens.
    settings = os.path.join(d.runtime_dir, "config")
    os.mkdir(settings)
    with open(os.path.join(settings, "user-dirs.dirs"), "w") as dirs:
        dirs.write(f'XDG_DOCUMENTS_DIR="{out}"\n')
    # A CUPS socket that does not exist: no server answers.
    os.environ["CUPS_SERVER"] = os.path.join(out, "no-cups.sock")
    d.start_program(environment={"XDG_CONFIG_HOME": settings})

    d.keys("Control_L", "p")
    open_preview(d, "Ctrl+P in the table")
    preview = titled(d, PREVIEW)
    x, y, w, h = d.control_rect(preview, d.control(preview, "Print"))
    d.backend.move(x + w // 2, y + h // 2)
    d.click_at(x + w // 2, y + h // 2)
    d.expect(10, lambda: exactly(d, DIALOG) == 1, f"the preview's Print opened no single window titled '{DIALOG}'")
    # With no printer, the dialog offers a PDF file, as Qt does.
    d.expect(10, lambda: d.control(titled(d, DIALOG), "Print to File (PDF)") is not None,
             "the print dialog offers no 'Print to File (PDF)'")
    d.expect(10, lambda: active(d, DIALOG), "the print dialog did not take the keyboard")
    d.keys("Escape")
    d.expect_closed(DIALOG, "Escape did not close the print dialog", seconds=10)
    d.expect(10, lambda: active(d, PREVIEW), "the preview did not take the keyboard back from the print dialog")
    d.close_active()
    d.expect_closed(PREVIEW, "the preview did not close", seconds=10)

    # Qt's PDF printer would have written into the working folder, under the table's title.
    def no_file_written():
        return not os.listdir(out) and not glob.glob(os.path.join(os.getcwd(), "*plastonios@example.org.pdf"))

    d.expect_held(1, no_file_written, "a cancelled print wrote a file")

    d.choose_menu_item("Αρχείο", "Αποθήκευση ως PDF…")
    d.expect(10, lambda: exactly(d, SAVE) == 1, f"File › Αποθήκευση ως PDF… opened no single window titled '{SAVE}'")
    d.expect(10, lambda: active(d, SAVE), "the save dialog did not take the keyboard")
    # The name field has the keyboard, the offered name selected: typing replaces it.
    d.keys("Control_L", "a")
    for letter in "table":
        d.keys(letter)
    d.keys("Return")
    saved = os.path.join(out, "table.pdf")
    if not wait_for(10, lambda: os.path.exists(saved) and os.path.getsize(saved) > 0):
        raise Failure(f"nothing was saved as {saved}: {' '.join(sorted(os.listdir(out)))}")
    d.expect_closed(SAVE, "the save dialog stayed open", seconds=10)
    text = subprocess.run(["pdftotext", saved, "-"], capture_output=True, text=True).stdout
    if "Ag" not in text:
        raise Failure("the saved PDF does not hold the table")
    if d.program_ended():
        raise Failure("the program ended")
    # Nothing on standard error, and a clean end: what the dialogs left behind goes with the program.
    d.exit_from_menu()


if __name__ == "__main__":
    run_test("print_without_cups", main)
