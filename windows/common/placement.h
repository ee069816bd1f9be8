// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window that centres itself stands: its frame, not only its client area, centred on the screen, and its
// title bar never off the screen.
#pragma once

#include <QRect>

class QWidget;

// The client-area geometry that centres the frame the window manager will give `window` on the window's screen.
// A window larger than the screen keeps its title bar on the screen, where the user can still take hold of it.
QRect centredFrame(QWidget *window, const QSize &clientSize);
