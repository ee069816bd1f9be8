// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the program's top-level windows by their designer names, and closing them as a user does.
#pragma once

class QString;
class QWidget;

// The visible top-level window of that object name ("Form2"), or null.
QWidget *shownWindow(const QString &objectName);

// The element detail window if it shows, or null.
QWidget *openDetailWindow();

// Detail windows that exist, shown or closed but not yet deleted by the event loop.
int detailWindowCount();

// Closes the window, if there is one, and waits until the event loop has deleted it.
void unloadWindow(QWidget *window);

void unloadDetailWindow();

// The two ways a user closes a small window, as the column "byOkButton": its OK button, Command1, or the close box.
void addClosingRows();
void closeAsUser(QWidget *window, bool byOkButton);

// How long the pointer rests before a tooltip shows, in ms; a tip the keyboard brings waits as long.
int tipWait();
