// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding an element by what is typed on the table: its atomic number, its symbol or the start of its Greek name.
#pragma once

#include <QString>

#include <optional>

// The element a typed text names, or none. Digits are an atomic number ("47"); Latin letters a symbol in any case,
// the symbol itself first, else the lowest atomic number whose symbol starts with them ("a" Al, "ag" Ag); Greek
// letters the start of a name, accents and case ignored and final sigma read as σ, the lowest atomic number first
// ("αργ" Αργίλιο, "αργυ" Άργυρος), or else, read as the keys of the Greek keyboard layout, a symbol ("Αγ" Ag).
std::optional<int> findElement(QStringView typed);

// What is typed on the table, gathered into one text until cleared, which its window does after a pause.
class TypedText {
public:
    // Adds a key's text and returns the element the gathered text names. Text beyond the length of the longest name
    // is not kept: it could name nothing.
    std::optional<int> add(QStringView text);
    void clear() { m_text.clear(); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
