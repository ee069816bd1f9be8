// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When a window has first been shown: the compositor has its first picture. What waits for that (an activation the
// compositor would refuse for a window it has not shown, a size held until then) waits here, one notion for all.
#pragma once

#include <QObject>

#include <functional>

class QWindow;

// Starts marking each of the program's windows as it shows its first picture: once, before the first window shows.
void markFirstPictures();

// Whether the window has shown its first picture; the compositor may since have minimized it, which Qt reports as not
// exposed as well.
bool hasShownFirstPicture(const QWindow *window);

// Runs `action` right after the window has shown its first picture, or at once where it already has; not at all where
// the window or `context` has gone by then.
void afterFirstPicture(QWindow *window, QObject *context, std::function<void()> action);
