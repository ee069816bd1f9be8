# SPDX-FileCopyrightText: 2026 The periodic-table developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the tests may ask of a desktop, declared once: every backend (x11.py, gnome.py, kde.py, wlroots.py, weston.py)
# derives from Desktop and sets what differs from a desktop that lets a test do everything, with the reason where it
# does not.


class Desktop:
    """A desktop the tests drive as a user does. Each backend starts it (start, stop), sends the pointer and the keys
    (move, click, double_click, press, release, keys), and shows the screen (screen) and where a window's client area
    stands on it (client_area); the abilities below say what else it offers, and what it does otherwise."""

    # The label the tests are registered with ("x11", "gnome", ...).
    name = None
    # The Qt platform plugin the program runs on here.
    qt_platform = "wayland"

    # The desktop's own keys for the active window, pressed as a user presses them; None where a test cannot press
    # one here (the test then does without, or asks the desktop another way).
    minimize_keys = None
    maximize_keys = None
    close_keys = None

    # Why no window can be minimized here, where minimize_keys is None.
    no_minimize_reason = None
    # Whether a window the program shows without activating it leaves the keyboard in the table (X11 window
    # managers); elsewhere the compositor gives the keyboard to every window it brings in front, and F6 takes it back.
    keeps_keyboard_in_table = False
    # Why an activation asked for an open window only marks it urgent (sway), where it does: a click takes the
    # keyboard there instead of F6.
    activation_marks_reason = None
    # Why the table cannot come over the detail window (sway keeps a floating window above the tiled table), where
    # it cannot.
    floats_above_reason = None
    # Why a tooltip under the pointer cannot be told on the screen's picture, where it cannot.
    pointer_hides_popups_reason = None
    # Why neither the pointer nor the keys reach the program (weston's headless seat), where they do not: controls are
    # pressed through their accessibility actions.
    no_input_reason = None
    # Why keys pressed at once after F6 activated a window may be lost here (mutter 48), where they may.
    keys_after_activation_lost_reason = None
    # Why a close by the desktop's key and a click at once may close more than the one window (KWin 6), where it may.
    close_races_lost_reason = None
    # The colour of the frame Qt draws around a window where the compositor draws none (mutter): a window is found by
    # it. None where the desktop tells where windows stand.
    frame_colour = None

    # What only some desktops offer: each is a method where the desktop offers it, None where it does not.
    # program_command(argv): the command line that runs the program here (a wrapper, another user's socket).
    program_command = None
    # windows(): the windows the desktop manages, bottom to top, as dicts with their title, client area, and
    # whether each is active, maximized or minimized; None where the desktop lists its windows to no client.
    windows = None
    # frame_top_left(window): where the frame of the program's window stands, where a program may place its windows
    # (X11).
    frame_top_left = None
    # read_clipboard(mime_type): the clipboard's content in that type, where the platform's own tool cannot read it.
    read_clipboard = None
