// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests over the element table share: texts as QString, the undiscovered places and one row per element.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

QString qs(std::u16string_view text);

// Field f (0 for the title) of element n exactly as stored, and as it reads: superscript codes shown as the Unicode
// superscripts they stand for.
QString storedText(int atomicNumber, int f);
QString shownText(int atomicNumber, int f);

// 115 and 117, the places the table keeps for elements not yet discovered.
bool isUndiscovered(int atomicNumber);

// How test output names an element: its symbol as its title gives it ("Ag"), or the number of an undiscovered place.
QByteArray elementTag(int atomicNumber);

// The caption the detail window shows over field f (1..21).
QString fieldCaption(int f);

// The column "n" and one row per element, in atomic-number order, each tagged as elementTag() names it.
void addElementRows();

// The same for the periodic table's element buttons, each row named as the designer named its button ("Command47").
void addElementButtonRows();
