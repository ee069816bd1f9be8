// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Matching typed text against the numbers, symbols and names of the element buttons' design table.
#include "periodic/element_search.h"

#include "periodic/form1_design.h"

#include <QList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::u16string_view trimmed(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    return first == text.npos ? std::u16string_view() : text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The names are the buttons' tooltips.
constexpr qsizetype longestName()
{
    std::size_t longest = 0;
    for (const form1::ElementButtonDesign &b : form1::ElementButtons)
        longest = std::max(longest, trimmed(b.toolTip).size());
    return qsizetype(longest);
}

// Lower case without accents or diaeresis: "Άργυρος" as "αργυρος", "Αϊνστάϊνιο" as "αινσταινιο".
QString withoutAccents(QStringView text)
{
    QString plain;
    for (QChar c : text.toString().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    return plain;
}

// As names compare: final sigma as σ as well.
QString folded(QStringView text)
{
    QString f = withoutAccents(text);
    f.replace(u'ς', u'σ');
    return f;
}

struct Entry {
    int atomicNumber;
    QString symbol; // lower case; empty for the undiscovered places
    QString name;   // folded
};

const QList<Entry> &entries()
{
    static const QList<Entry> table = [] {
        QList<Entry> all;
        for (int n = 1; n <= int(form1::ElementButtons.size()); ++n) {
            const form1::ElementButtonDesign &b = form1::ElementButtons[std::size_t(n - 1)];
            // The caption ends with the symbol: " 1  H", "47 Ag".
            const QString caption = QStringView(b.caption).toString();
            all.append({n, caption.section(u' ', -1, -1, QString::SectionSkipEmpty).toLower(),
                        folded(QStringView(trimmed(b.toolTip)))});
        }
        return all;
    }();
    return table;
}

bool isGreekLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Greek;
}

// The Latin letter on the key that gives a Greek letter in the Greek layout; the Q key gives a semicolon, the W key
// final sigma.
QChar latinKey(QChar c)
{
    static const QString greek = u"αβψδεφγηιξκλμνοπ;ρστθωςχυζ"_s;
    static const QString latin = u"abcdefghijklmnopqrstuvwxyz"_s;
    const qsizetype at = greek.indexOf(c);
    return at < 0 ? QChar() : latin[at];
}

std::optional<int> byNumber(QStringView digits)
{
    if (digits.size() > 3 || digits.front() == u'0')
        return {};
    const int n = digits.toInt();
    return n <= int(form1::ElementButtons.size()) ? std::optional(n) : std::nullopt;
}

std::optional<int> bySymbol(const QString &letters)
{
    const QList<Entry> &all = entries();
    auto found = std::ranges::find(all, letters, &Entry::symbol);
    if (found == all.end())
        found = std::ranges::find_if(all, [&](const Entry &e) { return e.symbol.startsWith(letters); });
    return found == all.end() ? std::nullopt : std::optional(found->atomicNumber);
}

std::optional<int> byName(const QString &start)
{
    const QList<Entry> &all = entries();
    const auto found = std::ranges::find_if(all, [&](const Entry &e) { return e.name.startsWith(start); });
    return found == all.end() ? std::nullopt : std::optional(found->atomicNumber);
}

} // namespace

std::optional<int> findElement(QStringView typed)
{
    if (typed.isEmpty())
        return {};
    if (std::ranges::all_of(typed, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return byNumber(typed);
    const QString plain = withoutAccents(typed);
    if (plain.isEmpty())
        return {};
    if (std::ranges::all_of(plain, isGreekLetter))
        if (const std::optional<int> n = byName(folded(plain)))
            return n;
    QString letters;
    for (QChar c : plain) {
        const QChar latin = c >= u'a' && c <= u'z' ? c : latinKey(c);
        if (latin.isNull())
            return {};
        letters += latin;
    }
    return bySymbol(letters);
}

std::optional<int> TypedText::add(QStringView text)
{
    if (m_text.size() + text.size() > longestName())
        return {};
    m_text += text;
    return findElement(m_text);
}
