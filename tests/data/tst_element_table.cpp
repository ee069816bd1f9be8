// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The element table cell by cell: titles, texts given in full, placeholders, the words and forms each element takes,
// and the superscript codes as stored and as often as the design uses them.
#include "data/element_table.h"
#include "data/superscript.h"
#include "support/element_rows.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <iconv.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool in(int n, std::initializer_list<int> rows)
{
    return std::ranges::find(rows, n) != rows.end();
}

// A row of cell data named after its cell, "Ag DiscoveryYear", with the columns "n" and "f" filled.
QTestData &cellRow(int n, int f)
{
    return QTest::newRow((elementTag(n) + ' ' + RecordMembers[f].name.data()).constData()) << n << f;
}

void addCellColumns()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
}

// The rows given in full, title first, superscripts written as the Unicode characters they show.
struct TellingRow {
    int number;
    std::array<std::u16string_view, FieldCount + 1> texts;
};

// The texts of a row run on as the record reads, not one to a line.
// clang-format off
const TellingRow TellingRows[] = {
    {1,
     {u" Υδρογόνο   (H)", u"1776", u" Αέριο", u" 1.0079", u"1", u" 1 ,(2)", u" K:1", u"1s¹", u" -259.14", u" -252.87",
      u" 0.0000889", u" 0.79", u" 0.44936", u" 0.05868", u"13.598 ", u" 2.2", u" 14.304", u" -", u"0.001815",
      u" +1 ,-1", u" 0.32", u" 72.8"}},
    {2,
     {u" Ήλιο   (He)", u"1895", u" Αέριο ", u" 4.0026", u" 2", u" 4 ,(3)", u" K:2", u"1s²", u" -272 (26 atm)",
      u" -268.6 ", u" 0.0001787", u" 0.49", u" 0.0845", u" - ", u"24.587 , 54.416 ", u"-", u" 5.193", u" -",
      u" 0.00152", u"-", u" 0.93", u" <0"}},
    {6,
     {u" Άνθρακας   (C)", u" αρχαιότητα ", u"Στερεό ", u" 12.011", u"6", u" 12, ( 13 ,14*)", u" K:2,L:4",
      u"1s² 2s² 2p²", u" 3500 (Εξάχνωση)", u" 4827 ", u"2.62 ,2.25 (γραφίτης) ,3.51 (διαμάντι)", u" 0.91", u" 355.8",
      u" - ", u" 11.260 , 24.383 , 47.887 ", u" 2.55", u"0.71", u" 610", u"1.29", u"-4 έως +4 ", u" 0.77", u" 153.9"}},
    {14,
     {u" Πυρίτιο   (Si)", u" 1832", u"Στερεό ", u" 28.0855", u" 14", u" 28 ,(29,30)", u" K:2,L:8,M:4", u"Ne  3s² 3p²",
      u" 1410", u" 2355", u" 2.33", u" 1.46", u" 384.22", u" 50.55", u" 8.151 , 16.345 , 33.492", u" 1.9", u" 0.71",
      u" 2.5*10⁻⁶", u" 1.48", u" -4,+2,+4", u" 1.11", u" 133.6"}},
    {24,
     {u" Χρώμιο    (Cr)", u" 1797", u"Στερεό ", u" 51.996", u" 24", u"52,(53,50,54 ) ", u" K:2,L:8,M:13,N:1",
      u" Ar  3d⁵ 4s¹", u" 1857", u" 2672", u" 7.19", u" 1.85", u" 344.3", u" 16.9", u" 6.766 , 16.5 , 30.96 ", u" 1.66",
      u" 0.45", u"77.4*10³", u" 0.937", u" +2,+3,+6", u" 1.18", u" 64.3"}},
    {43,
     {u" Τεχνήτιο    (Tc)", u" 1937", u"Στερεό ", u" 98.9062", u" 43", u" Φυσικά Ραδιοϊσότοπα πχ:99",
      u" K:2,L:8,M:18,N:13,O:2", u" Kr  4d⁵ 5s² ", u" 2200", u" 4877", u" 11.5", u" 1.95", u" 660", u" 24",
      u" 7.28 , 15.26 , 29.54 ", u" 1.9", u" 0.21", u" 67*10³", u" 0.506", u" +3,+4,+5,+6,+7", u" 1.27", u" 53"}},
    {64,
     {u" Γαδολίνιο    (Gd)", u" 1880", u"Στερεό ", u" 157.25", u" 64", u" 158,160,156,157,155,(154,152)",
      u" K:2,L:8,M:18,N:25,O:9,P:2", u" Xe 4f⁷ 5d¹ 6s²", u" 1311", u" 3233", u" 7.895", u" 2.54", u" 359.4", u" 10.05",
      u" 6.15 , 12.095 , 20.635", u" 1.2", u" 0.23", u" 7.36*10³", u" 0.106", u" +3", u" 1.61", u" 50"}},
    {92,
     {u" Ουράνιο    (U)", u" 1789", u"Στερεό ", u" 238.029", u" 92", u"238,(235,234)",
      u" K:2,L:8,M:18,N:32,O:21,P:9,Q:2", u" Rn 5f³ 6d¹ 7s²", u" 1132", u" 3818", u" 18.9", u" -", u" 477", u" 8.52",
      u" 6.05", u" 1.38", u" 0.12", u" 38*10³", u" 0.276", u"+3,+4,+5,+6 ", u" 1.42", u" "}},
    {101,
     {u" Μεντελέβιο    (Md)", u" 1955", u"Στερεό ", u" 258", u" 101", u"τεχνητό ραδιενεργό",
      u" K:2,L:8,M:18,N:32,O:31,P:8,Q:2", u" Rn 5f¹³ 7s²", u"", u"", u"", u"", u"", u"", u" 6.58", u" 1.3", u"", u"-",
      u" 0.1", u" +2,+3,", u"", u""}},
    {118,
     {u" Ununoctium    (Uuo)", u" ", u"Στερεό ", u" 293", u"118", u"τεχνητό ραδιενεργό",
      u" K:2,L:8,M:18,N:32,O:32,P:18,Q:8", u" Rn 5f¹⁴ 6d¹⁰ 7s² 7p⁶", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
      u"", u"", u"", u""}},
};
// clang-format on

// Single texts the notation fixes for particular elements, written as they read.
struct NamedText {
    int n;
    int f;
    std::u16string_view value;
};

const NamedText NamedTexts[] = {
    {3, 7, u"1s² 2s¹"},
    {4, 5, u" 9 "},
    {5, 5, u" 11 , 10 "},
    {5, 17, u" 10⁻⁶"},
    {7, 7, u"1s² 2s² 2p³"},
    {8, 5, u" 16 ,(18,17 )"},
    {8, 19, u"-2,-1,(+2 στην ένωση του με F) "},
    {9, 5, u" 19"},
    {10, 7, u" 1s² 2s² 2p⁶"},
    {11, 7, u"Ne 3s¹"},
    {12, 5, u"24,26,25"},
    {15, 17, u"10⁻¹¹"},
    {16, 17, u"5*10⁻¹⁸"},
    {17, 5, u" 35 , 37"},
    {20, 5, u" 40,(44,42,43,48,46 ) "},
    {23, 8, u" 1880 έως 2000"},
    {25, 17, u"6950"},
    {31, 2, u" Στερεό "},
    {32, 7, u"  Ar  3d¹⁰ 4s² 4p²"},
    {32, 17, u" 0.0145"},
    {33, 8, u" 817 (28 atm)"},
    {33, 9, u" 613 ( Εξάχνωση)"},
    {34, 17, u" 10⁻⁶"},
    {40, 19, u" +4(+2,+3)"},
    {41, 19, u" +3,+5,(+2,+4)"},
    {46, 6, u" K:2,L:8,M:18,N:18"},
    {46, 7, u" Kr  4d¹⁰"},
    {50, 5, u"120,118,116,(119,117,124,122,112,114,115)"},
    {52, 17, u" 2"},
    {53, 9, u" 184 (35 atm)"},
    {53, 17, u"8*10⁻¹⁰"},
    {69, 19, u"+3,+2 "},
    {71, 5, u"175(176)"},
    {72, 5, u" 180,178,177,179(176,174)"},
    {72, 21, u" 0"},
    {73, 5, u" 181(180)"},
    {73, 19, u" +5,+2,+3,+4"},
    {81, 7, u" Xe 4f¹⁴ 5d¹⁰ 6s² 6p¹"},
    {90, 5, u"232"},
    {91, 5, u"231"},
    {103, 6, u"K:2,L:8,M:18,N:32,O:32,P:9,Q:2"},
};

// The blank run between name and symbol in the title, by row; four blanks elsewhere.
int titleBlankRun(int n)
{
    static const QSet<int> three = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 21, 25, 26, 28, 30, 32, 33, 38, 40, 46, 56, 91};
    if (three.contains(n))
        return 3;
    if (n == 71 || n == 93)
        return 2;
    if (n == 49)
        return 5;
    return 4;
}

const QStringList Placeholders = {u""_s, u" "_s, u"-"_s, u" -"_s, u" - "_s, u"----"_s};

// Where a field of a discovered element holds no value: the placeholder stored there, for single rows and for a run
// of rows that goes on to the end of the table.
struct Missing {
    int field;
    QString text;
    QList<int> rows;
    int from = 0; // 0: no run
};

const QList<Missing> MissingValues = {
    {1, u" "_s, {108, 118}},
    {1, u""_s, {113, 114, 116}},
    {8, u""_s, {}, 97},
    {9, u" -"_s, {91}},
    {9, u"-"_s, {96}},
    {9, u""_s, {}, 97},
    {10, u"----"_s, {85}},
    {10, u""_s, {}, 97},
    {11, u"-"_s, {87, 88, 89, 90, 91, 93, 95, 96}},
    {11, u" -"_s, {92, 94}},
    {11, u""_s, {}, 97},
    {12, u" - "_s, {16}},
    {12, u" -"_s, {61, 85, 88, 89, 91, 93}},
    {12, u"-"_s, {84, 87, 95, 96}},
    {12, u""_s, {}, 97},
    {13, u" - "_s, {2, 6}},
    {13, u" -"_s, {33}},
    {13, u"-"_s, {61, 84, 85, 87, 88, 89}},
    {13, u""_s, {}, 97},
    {14, u""_s, {}, 103},
    {15, u"-"_s, {2, 10, 54, 86}},
    {15, u" -"_s, {18}},
    {15, u" - "_s, {36}},
    {15, u""_s, {98}, 103},
    {16, u"-"_s, {85, 87, 89, 96}},
    {16, u""_s, {}, 97},
    // The eleven gases and bromine, then elements without a measured conductivity; the first five write the dash
    // after a blank.
    {17, u" -"_s, {1, 2, 7, 8, 9}},
    {17, u"-"_s, {10, 17, 18, 35, 36, 54, 86, 61, 85, 88, 89, 96, 97, 98, 99, 100, 101, 102}},
    {17, u""_s, {}, 103},
    {18, u""_s, {}, 106},
    {19, u"-"_s, {2}},
    {19, u" "_s, {10, 18}},
    {19, u""_s, {}, 105},
    {20, u" -"_s, {86}},
    {20, u""_s, {87, 88, 89, 90, 91}, 93},
    {21, u" "_s, {92}},
    {21, u""_s, {87, 88, 89, 90, 91}, 93},
};

// The placeholder that stands in field f of row n, or a null string where the field holds a value. An undiscovered
// place is blank in its year, state, mass and shells and empty in every other field.
QString placeholderAt(int n, int f)
{
    if (isUndiscovered(n))
        return in(f, {1, 2, 3, 6}) ? u" "_s : u""_s;
    for (const Missing &m : MissingValues)
        if (m.field == f && (m.rows.contains(n) || (m.from != 0 && n >= m.from)))
            return m.text;
    return {};
}

bool holdsValue(int n, int f)
{
    return placeholderAt(n, f).isNull();
}

const QList<int> Antiquity = {6, 16, 26, 29, 33, 47, 50, 51, 79, 80, 82, 83};
const QList<int> Gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
const QList<int> Liquids = {35, 80};
const QList<int> BelowZeroAffinity = {2, 4, 10, 12, 18, 20, 25, 30, 36, 38, 48, 54, 56, 80, 86};
const QList<int> NaturalRadioisotope = {43, 61, 84, 85, 86, 87, 88, 89, 93, 94};

// Radioactive elements whose relative atomic mass is the mass number of one isotope.
bool hasWholeMass(int n)
{
    return in(n, {61, 84, 85, 86, 87, 89}) || n >= 94;
}

// How many ionization potentials a row gives.
int ionizationCount(int n)
{
    if (in(n, {1, 73, 74, 75, 76, 77, 84, 85, 86, 87, 91}) || n >= 92)
        return 1;
    if (in(n, {2, 55, 56, 78, 79, 88, 89}))
        return 2;
    return 3;
}

// The form of a measured conductivity: metals carry the exponent 3, the poor conductors silicon, sulfur and iodine a
// negative one; boron, phosphorus and selenium a bare power of ten; carbon, manganese, germanium and tellurium a plain
// number.
QString conductivityForm(int n)
{
    const QString digits = u"[⁰¹²³⁴⁵⁶⁷⁸⁹]"_s;
    if (in(n, {5, 15, 34}))
        return u"^ ?10⁻[¹²³⁴⁵⁶⁷⁸⁹]%1* ?$"_s.arg(digits);
    if (in(n, {6, 25, 32, 52}))
        return u"^ ?\\d+(\\.\\d+)? ?$"_s;
    if (in(n, {14, 16, 53}))
        return u"^ ?\\d+(\\.\\d+)?\\*10⁻%1+ ?$"_s.arg(digits);
    return u"^ ?\\d+(\\.\\d+)?\\*10³ ?$"_s;
}

// The blanks between the noble-gas core and the first subshell.
int coreGap(int n)
{
    if (n <= 10)
        return 0;
    if (n == 11)
        return 1;
    if (in(n, {57, 89, 90}))
        return 2;
    return n <= 54 ? 2 : 1;
}

// The subshell that two blanks follow; one blank follows every other one.
QString wideGapAfter(int n)
{
    if (n >= 47 && n <= 54)
        return u"4d¹⁰"_s;
    if (n == 57)
        return u"5d¹"_s;
    return {};
}

// The character code page 1253 assigns to a byte, or 0 where it assigns none.
char16_t decodeCp1253(char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1253");
    Q_ASSERT(cd != iconv_t(-1));
    char input[1] = {byte};
    char16_t out[2] = {};
    char *inPtr = input;
    char *outPtr = reinterpret_cast<char *>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    return ok ? out[0] : u'\0';
}

// The elements whose field f holds the code, each with how often: "Li (1), Be (1)".
QString rowsHolding(int f, char16_t code)
{
    QStringList rows;
    for (int n = 1; n <= ElementCount; ++n)
        if (const auto uses = std::ranges::count(field(element(n), f), code))
            rows.append(u"%1 (%2)"_s.arg(QString::fromLatin1(elementTag(n))).arg(uses));
    return rows.join(u", "_s);
}

} // namespace

class TestElementTable : public QObject {
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
    void storedTexts_data();
    void storedTexts();
    void placeholders_data();
    void placeholders();
    void placeholderTotals_data();
    void placeholderTotals();
    void wordsByElement_data();
    void wordsByElement();
    void formsByElement_data();
    void formsByElement();
    void configurationGaps_data();
    void configurationGaps();
    void superscriptCodes_data();
    void superscriptCodes();
    void storedCodeSequences_data();
    void storedCodeSequences();
    void superscriptTotals_data();
    void superscriptTotals();
    void textsHoldingCodes_data();
    void textsHoldingCodes();
    void outsideTheTable_data();
    void outsideTheTable();
};

void TestElementTable::titles_data()
{
    addCellColumns();
    for (int n = 1; n <= ElementCount; ++n)
        cellRow(n, 0);
}

void TestElementTable::titles()
{
    QFETCH(int, n);
    const QString title = storedText(n, 0);
    if (isUndiscovered(n)) {
        QCOMPARE(title, u" Δεν έχει ανακαλυφθεί ακόμα "_s);
        return;
    }
    static const QRegularExpression rule(u"^ (\\S.*\\S)( +)\\(([A-Z][a-z]{0,2})\\)( ?)$"_s);
    const QRegularExpressionMatch m = rule.match(title);
    QVERIFY2(m.hasMatch(), qPrintable(title));
    QCOMPARE(m.capturedLength(2), titleBlankRun(n));
    QCOMPARE(m.capturedLength(4), n == 38 ? 1 : 0);
    // Systematic names carry three-letter symbols; every other element one or two letters.
    const bool systematic = n >= 110;
    QCOMPARE(m.capturedLength(3) == 3, systematic);
}

void TestElementTable::storedTexts_data()
{
    addCellColumns();
    QTest::addColumn<QString>("expected");
    for (const TellingRow &row : TellingRows)
        for (int f = 0; f <= FieldCount; ++f)
            cellRow(row.number, f) << qs(row.texts[f]);
    for (const NamedText &named : NamedTexts)
        cellRow(named.n, named.f) << qs(named.value);
}

void TestElementTable::storedTexts()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, expected);
    QVERIFY(std::ranges::none_of(field(element(n), f), superscript::isUnicodeSuperscript));
    QCOMPARE(shownText(n, f), expected);
}

void TestElementTable::placeholders_data()
{
    addCellColumns();
    QTest::addColumn<QString>("placeholder");
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f)
            cellRow(n, f) << placeholderAt(n, f);
}

// Each placeholder stands exactly where it belongs; every other text holds a value.
void TestElementTable::placeholders()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, placeholder);
    static const QRegularExpression content(u"[^ \\-]"_s);
    const QString t = storedText(n, f);
    if (placeholder.isNull())
        QVERIFY2(!Placeholders.contains(t) && t.contains(content), qPrintable(u"\"%1\""_s.arg(t)));
    else
        QCOMPARE(t, placeholder);
}

// The words of fields 1, 2 and 21 by element: antiquity, the state, and an electron affinity below zero.
// The design counts the missing values of the whole table by the text that stands for them.
void TestElementTable::placeholderTotals_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << u""_s << 301;
    QTest::newRow("one blank") << u" "_s << 13;
    QTest::newRow("dash") << u"-"_s << 46;
    QTest::newRow("blank, dash") << u" -"_s << 17;
    QTest::newRow("blank, dash, blank") << u" - "_s << 4;
    QTest::newRow("four dashes") << u"----"_s << 1;
}

void TestElementTable::placeholderTotals()
{
    QFETCH(QString, placeholder);
    QFETCH(int, count);
    QStringList cells;
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f)
            if (storedText(n, f) == placeholder)
                cells.append(QString::fromLatin1(elementTag(n) + ' ' + RecordMembers[f].name.data()));
    QVERIFY2(
        cells.size() == count,
        qPrintable(u"%1 cells where the design has %2: %3"_s.arg(cells.size()).arg(count).arg(cells.join(u", "_s))));
}

void TestElementTable::wordsByElement_data()
{
    addCellColumns();
    QTest::addColumn<QString>("expected");
    for (int n : Antiquity)
        cellRow(n, 1) << (n == 6 || n == 33 ? u" αρχαιότητα "_s : u" αρχαιότητα"_s);
    static const QMap<int, QString> ownForm = {
        {1, u" Αέριο"_s}, {8, u" Αέριο  "_s}, {54, u" Αέριο  "_s}, {80, u" Υγρό  "_s}, {31, u" Στερεό "_s}};
    for (int n = 1; n <= ElementCount; ++n) {
        const QString usual = Gases.contains(n) ? u" Αέριο "_s : Liquids.contains(n) ? u" Υγρό "_s : u"Στερεό "_s;
        if (!isUndiscovered(n))
            cellRow(n, 2) << ownForm.value(n, usual);
    }
    for (int n : BelowZeroAffinity)
        cellRow(n, 21) << u" <0"_s;
}

void TestElementTable::wordsByElement()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, expected);
    QCOMPARE(storedText(n, f), expected);
}

// The form a value takes where it depends on the element; every row of each such field that holds a value.
void TestElementTable::formsByElement_data()
{
    addCellColumns();
    QTest::addColumn<QString>("form");
    const QString potential = u"\\d+(\\.\\d+)?"_s;
    for (int n = 1; n <= ElementCount; ++n) {
        auto add = [n](int f, const QString &form) {
            if (holdsValue(n, f))
                cellRow(n, f) << form;
        };
        if (!Antiquity.contains(n))
            add(1, u"^ *\\d{4} *$"_s);
        add(3, hasWholeMass(n) ? u"^ *\\d+ *$"_s : u"^ *\\d+\\.\\d+ *$"_s);
        if (n >= 95)
            add(5, u"^ ?τεχνητό ραδιενεργό ?$"_s);
        else if (NaturalRadioisotope.contains(n))
            add(5, u"^ ?Φυσικά Ραδιοϊσότοπα πχ:\\d+ ?$"_s);
        else
            add(5, u"^ *\\d+\\*?( *, *\\d+\\*?)*( *,? *\\( *\\d+\\*?( *, *\\d+\\*?)* *\\))? *$"_s);
        add(6, n == 103 ? u"^K:"_s : u"^ K:"_s);
        add(14, u"^ *%1( *, *%1){%2}( *,)? *$"_s.arg(potential).arg(ionizationCount(n) - 1));
        add(17, conductivityForm(n));
        if (!BelowZeroAffinity.contains(n))
            add(21, u"^[^<]*$"_s);
    }
}

void TestElementTable::formsByElement()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, form);
    const QString t = shownText(n, f);
    QVERIFY2(QRegularExpression(form).match(t).hasMatch(), qPrintable(u"\"%1\" is not %2"_s.arg(t, form)));
}

void TestElementTable::configurationGaps_data()
{
    addCellColumns();
    QTest::addColumn<int>("coreGap");
    QTest::addColumn<QString>("wideAfter");
    for (int n = 1; n <= ElementCount; ++n)
        if (holdsValue(n, 7))
            cellRow(n, 7) << coreGap(n) << wideGapAfter(n);
}

// The blanks after the noble-gas core, and between subshells.
void TestElementTable::configurationGaps()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(int, coreGap);
    QFETCH(QString, wideAfter);
    const QString configuration = shownText(n, f);
    static const QRegularExpression part(u"(\\S+)( *)"_s);
    static const QRegularExpression core(u"^(Ne|Ar|Kr|Xe|Rn)$"_s);
    QStringList gaps;
    QStringList expected;
    for (auto it = part.globalMatch(configuration.trimmed()); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        if (p.capturedEnd() == configuration.trimmed().size())
            break;
        gaps.append(u"%1 +%2"_s.arg(p.captured(1)).arg(p.capturedLength(2)));
        const int blanks = core.match(p.captured(1)).hasMatch() ? coreGap : p.captured(1) == wideAfter ? 2 : 1;
        expected.append(u"%1 +%2"_s.arg(p.captured(1)).arg(blanks));
    }
    QCOMPARE(gaps, expected);
}

// The code-page-1253 byte of each code, and the character that byte is held as.
void TestElementTable::superscriptCodes_data()
{
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("held");
    QTest::addRow("0") << u"⁰"_s << 0x96 << 0x2013;
    QTest::addRow("1") << u"¹"_s << 0x97 << 0x2014;
    QTest::addRow("2") << u"²"_s << 0x98 << 0x0098;
    QTest::addRow("3") << u"³"_s << 0x99 << 0x2122;
    QTest::addRow("4") << u"⁴"_s << 0x9A << 0x009A;
    QTest::addRow("5") << u"⁵"_s << 0x9B << 0x203A;
    QTest::addRow("6") << u"⁶"_s << 0x9C << 0x009C;
    QTest::addRow("7") << u"⁷"_s << 0x9D << 0x009D;
    QTest::addRow("8") << u"⁸"_s << 0x9E << 0x009E;
    QTest::addRow("9") << u"⁹"_s << 0x9F << 0x009F;
    QTest::addRow("minus") << u"⁻"_s << 0x8E << 0x008E;
}

void TestElementTable::superscriptCodes()
{
    QFETCH(QString, shows);
    QFETCH(int, byte);
    QFETCH(int, held);
    const char16_t shown = shows.at(0).unicode();
    QCOMPARE(int(superscript::heldFor(shown)), held);
    QCOMPARE(int(superscript::shownFor(char16_t(held))), int(shown));
    QVERIFY(superscript::isCode(char16_t(held)));
    // Code page 1253 maps the byte to the held character, or leaves it unassigned: then the C1 control of that number.
    const char16_t decoded = decodeCp1253(char(byte));
    QCOMPARE(int(decoded ? decoded : char16_t(byte)), held);
}

// Stored texts hold the codes themselves, byte for byte as the notation gives them.
void TestElementTable::storedCodeSequences_data()
{
    addCellColumns();
    QTest::addColumn<QString>("stored");
    cellRow(24, 7) << u" Ar  3d\u203A 4s\u2014"_s;
    cellRow(14, 17) << u" 2.5*10\u008E\u009C"_s;
    cellRow(92, 7) << u" Rn 5f\u2122 6d\u2014 7s\u0098"_s;
    cellRow(118, 7) << u" Rn 5f\u2014\u009A 6d\u2014\u2013 7s\u0098 7p\u009C"_s;
    cellRow(24, 17) << u"77.4*10\u2122"_s;
    cellRow(101, 17) << u"-"_s;
}

void TestElementTable::storedCodeSequences()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, stored);
    QCOMPARE(storedText(n, f), stored);
}

// The design's count of each code in the configurations (field 7) and the conductivities (field 17).
void TestElementTable::superscriptTotals_data()
{
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("count");
    const QString shows[] = {u"⁰"_s, u"¹"_s, u"²"_s, u"³"_s, u"⁴"_s, u"⁵"_s, u"⁶"_s, u"⁷"_s, u"⁸"_s, u"⁹"_s, u"⁻"_s};
    const int inConfigurations[] = {33, 110, 119, 12, 43, 12, 11, 8, 2, 4, 0};
    const int inConductivities[] = {1, 4, 0, 69, 0, 0, 3, 0, 1, 0, 6};
    for (int i = 0; i < 11; ++i) {
        QTest::addRow("SubshellConfiguration %s", qPrintable(shows[i])) << 7 << shows[i] << inConfigurations[i];
        QTest::addRow("ElectricalConductivity %s", qPrintable(shows[i])) << 17 << shows[i] << inConductivities[i];
    }
}

void TestElementTable::superscriptTotals()
{
    QFETCH(int, f);
    QFETCH(QString, shows);
    QFETCH(int, count);
    const char16_t held = superscript::heldFor(shows.at(0).unicode());
    int stored = 0;
    for (int n = 1; n <= ElementCount; ++n)
        stored += int(std::ranges::count(field(element(n), f), held));
    QVERIFY2(stored == count,
             qPrintable(u"%1 uses where the design has %2, in: %3"_s.arg(stored).arg(count).arg(rowsHolding(f, held))));
}

// Every configuration of a discovered element holds codes, and 75 conductivities do.
void TestElementTable::textsHoldingCodes_data()
{
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("count");
    QTest::newRow("SubshellConfiguration") << 7 << 116;
    QTest::newRow("ElectricalConductivity") << 17 << 75;
}

void TestElementTable::textsHoldingCodes()
{
    QFETCH(int, f);
    QFETCH(int, count);
    QStringList holding;
    for (int n = 1; n <= ElementCount; ++n)
        if (std::ranges::any_of(field(element(n), f), superscript::isCode))
            holding.append(QString::fromLatin1(elementTag(n)));
    QVERIFY2(
        holding.size() == count,
        qPrintable(u"%1 texts where the design has %2: %3"_s.arg(holding.size()).arg(count).arg(holding.join(u' '))));
}

// A number outside the table is refused in every build, not read past its ends.
void TestElementTable::outsideTheTable_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("fieldNumber");
    QTest::addRow("element 0") << 0 << 1;
    QTest::addRow("element 119") << 119 << 1;
    QTest::addRow("element -1") << -1 << 1;
    QTest::addRow("field -1") << 1 << -1;
    QTest::addRow("field 22") << 1 << 22;
}

void TestElementTable::outsideTheTable()
{
    QFETCH(int, atomicNumber);
    QFETCH(int, fieldNumber);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, field(element(atomicNumber), fieldNumber));
}

QTEST_GUILESS_MAIN(TestElementTable)
#include "tst_element_table.moc"
