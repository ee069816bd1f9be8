// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window stands when it opens: on the monitor the user looks at, which is the one the periodic table stands
// on, inside the part of it that the window manager leaves to windows; a centred window with its whole frame centred
// there, and its title bar never off the screen.
#pragma once

#include <QRect>

class QScreen;
class QWidget;

// The screen the program's main window, the periodic table, stands on; the primary screen while it shows on none.
QScreen *tableScreen();

// The part of `screen` that windows may take: what the window manager reports left over by its panels and docks, or
// the whole screen where it reports nothing, or nothing of this screen.
QRect usableArea(const QScreen *screen);

// The client-area geometry that centres the frame the window manager will give `window` on the window's screen.
// A window larger than the screen keeps its title bar on the screen, where the user can still take hold of it.
QRect centredFrame(QWidget *window, const QSize &clientSize);
