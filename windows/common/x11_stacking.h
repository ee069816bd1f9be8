// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// X11: the program's windows stacked as the user's actions ask, where a window manager leaves that to the program.
#pragma once

class QWidget;

// Does nothing off X11; on X11 it is called once, before the first window shows. From then on:
// - A click in one of the program's windows raises it. A window manager raises a window clicked while it lacks the
//   keyboard; one that has it, with another of the program's windows opened over it without the keyboard, is not
//   raised by all (mutter leaves that click to the program).
// - A window the window manager marks as wanting attention, while the user works in the program, is raised and the
//   mark taken away. The program never asks for attention itself: the mark is the window manager's way of saying that
//   it kept a window the user has just opened below the one with the keyboard (mutter, GNOME on Xorg, does so with a
//   window that opens without the keyboard), and the user opened it to read it.
void watchStackingOnX11();

// Asks to activate `window` (restoring it if minimized), in the name of the user's last press of a button or key, as
// a window manager that prevents focus stealing wants it; elsewhere as Qt asks.
void activateWindowAsPressed(QWidget *window);
