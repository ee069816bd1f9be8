// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The value notation's invariants over every row of the element table: characters and words, the form of each
// field, and what the numbers must satisfy whatever the element (electrons, shells, potentials, masses).
#include "data/element_table.h"
#include "data/superscript.h"
#include "support/element_rows.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

QString where(int n, int f, const QString &value)
{
    return u"%1 %2: \"%3\""_s.arg(QString::fromLatin1(elementTag(n)), QLatin1StringView(RecordMembers[f].name), value);
}

// Which placeholder stands in which cell is the table's own business (tst_element_table); here a placeholder is
// simply not a value.
const QStringList Placeholders = {u""_s, u" "_s, u"-"_s, u" -"_s, u" - "_s, u"----"_s};

// The only words (runs of letters) each field may hold; fields not listed hold no letter.
const QMap<int, QStringList> Vocabulary = {
    {1, {u"αρχαιότητα"_s}},
    {2, {u"Στερεό"_s, u"Αέριο"_s, u"Υγρό"_s}},
    {5, {u"Φυσικά"_s, u"Ραδιοϊσότοπα"_s, u"πχ"_s, u"τεχνητό"_s, u"ραδιενεργό"_s}},
    {6, {u"K"_s, u"L"_s, u"M"_s, u"N"_s, u"O"_s, u"P"_s, u"Q"_s}},
    {7, {u"Ne"_s, u"Ar"_s, u"Kr"_s, u"Xe"_s, u"Rn"_s, u"s"_s, u"p"_s, u"d"_s, u"f"_s}},
    {8, {u"atm"_s, u"Εξάχνωση"_s, u"έως"_s}},
    {9, {u"atm"_s, u"Εξάχνωση"_s}},
    {10, {u"γραφίτης"_s, u"διαμάντι"_s}},
    {19, {u"έως"_s, u"στην"_s, u"ένωση"_s, u"του"_s, u"με"_s, u"F"_s}},
};

// Nuclei hold from about as many neutrons as protons (hydrogen and helium fewer) to about 1.6 times as many; the
// half unit leaves room for the binding energy that puts a relative atomic mass just below its mass number (O 15.9994).
bool isPlausibleMass(int n, double mass)
{
    return mass >= (n <= 2 ? n : 2 * n) - 0.5 && mass <= 2.65 * n;
}

const QString SuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;

// A run of superscript digits as a number, or -1.
int superscriptNumber(const QString &digits)
{
    int value = 0;
    for (QChar c : digits) {
        const int d = SuperscriptDigits.indexOf(c);
        if (d < 0)
            return -1;
        value = value * 10 + d;
    }
    return digits.isEmpty() ? -1 : value;
}

// The noble-gas core that stands for the periods before row n, with its electrons per shell.
struct Core {
    QString symbol;
    QList<int> shells;
};

Core coreFor(int n)
{
    if (n <= 10)
        return {};
    if (n <= 18)
        return {u"Ne"_s, {2, 8}};
    if (n <= 36)
        return {u"Ar"_s, {2, 8, 8}};
    if (n <= 54)
        return {u"Kr"_s, {2, 8, 18, 8}};
    if (n <= 86)
        return {u"Xe"_s, {2, 8, 18, 18, 8}};
    return {u"Rn"_s, {2, 8, 18, 32, 18, 8}};
}

QList<int> shellCounts(const QString &distribution, QString *error)
{
    static const QRegularExpression item(u"^([KLMNOPQ]):([1-9]\\d*)$"_s);
    static const QString letters = u"KLMNOPQ"_s;
    QList<int> counts;
    const QStringList items = distribution.split(u',');
    for (int i = 0; i < items.size(); ++i) {
        const QRegularExpressionMatch m = item.match(items[i]);
        if (!m.hasMatch() || i >= letters.size() || m.captured(1) != letters[i]) {
            *error = u"shell item %1 \"%2\""_s.arg(i + 1).arg(items[i]);
            return {};
        }
        counts.append(m.captured(2).toInt());
    }
    return counts;
}

} // namespace

class TestNotation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void characters_data();
    void characters();
    void valueForms_data();
    void valueForms();
    void discoveryYear();
    void massesAndNumber();
    void electronConfiguration();
    void ionizationPotentials();
    void noTextLongerThanTinsIsotopes();
};

// Every test runs once per element, and a failure names it.
void TestNotation::initTestCase_data()
{
    addElementRows();
}

void TestNotation::characters_data()
{
    QTest::addColumn<int>("f");
    for (int f = 0; f <= FieldCount; ++f)
        QTest::newRow(RecordMembers[f].name.data()) << f;
}

// Digits, the blank, a few signs and letters; codes only in fields 7 and 17, which hold no Greek letter.
void TestNotation::characters()
{
    QFETCH_GLOBAL(int, n);
    QFETCH(int, f);
    static const QString signs = u" .,-+*:<()"_s;
    static const QRegularExpression word(u"\\p{L}+"_s);
    const QString t = storedText(n, f);
    const bool codesAllowed = f == 7 || f == 17;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        QVERIFY2(!superscript::isUnicodeSuperscript(u), qPrintable(where(n, f, t)));
        QVERIFY2(codesAllowed || !superscript::isCode(u), qPrintable(where(n, f, t)));
        if (f == 0 || superscript::isCode(u))
            continue;
        const bool greek = c.isLetter() && c.script() == QChar::Script_Greek;
        const bool latin = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        QVERIFY2((u >= u'0' && u <= u'9') || signs.contains(c) || latin || (greek && !codesAllowed),
                 qPrintable(where(n, f, t) + u" holds U+%1"_s.arg(int(u), 4, 16, QChar(u'0'))));
    }
    if (f == 0)
        return;
    const QStringList allowed = Vocabulary.value(f);
    for (const QRegularExpressionMatch &m : word.globalMatch(t))
        QVERIFY2(allowed.contains(m.captured()), qPrintable(where(n, f, t) + u" word "_s + m.captured()));
}

// Plain decimal numbers with the point, a minus directly before the digits, and the qualifiers of each field; the
// oxidation numbers signed and joined by commas, with ranges, further numbers in parentheses, and oxygen's note. (The
// fields whose form depends on the element are checked cell by cell in tst_element_table.)
void TestNotation::valueForms_data()
{
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("rule");
    const QString number = u"-?\\d+(\\.\\d+)?"_s;
    const QString positive = u"\\d+(\\.\\d+)?"_s;
    const QString form = u"( \\((γραφίτης|διαμάντι)\\))?"_s;
    const QString single = u"^ *%1 *$"_s.arg(positive);
    const QString oxidation = u"[+-]\\d+( έως [+-]\\d+)?( ?,[+-]\\d+( έως [+-]\\d+)?)*"_s;
    const std::pair<int, QString> rules[] = {
        {8, u"^ *%1( \\(\\d+ atm\\)| \\( ?Εξάχνωση\\)| έως %1)?( ,)? *$"_s.arg(number)},
        {9, u"^ *%1( \\(\\d+ atm\\)| \\( ?Εξάχνωση\\))? *$"_s.arg(number)},
        {10, u"^ *%1%2( ,%1%2)* *$"_s.arg(positive, form)},
        {11, single},
        {12, single},
        {13, single},
        {15, single},
        {16, single},
        {18, single},
        {19, u"^ *%1(,?\\(%1\\)|,\\(\\+2 στην ένωση του με F\\))?,? *$"_s.arg(oxidation)},
        {20, single},
        {21, u"^ *(%1|<0) *$"_s.arg(number)},
    };
    for (const auto &[f, rule] : rules)
        QTest::newRow(RecordMembers[f].name.data()) << f << rule;
}

void TestNotation::valueForms()
{
    QFETCH_GLOBAL(int, n);
    QFETCH(int, f);
    QFETCH(QString, rule);
    const QString t = storedText(n, f);
    QVERIFY2(Placeholders.contains(t) || QRegularExpression(rule).match(t).hasMatch(), qPrintable(where(n, f, t)));
}

// A year between the first discovery the table dates and the last, or antiquity.
void TestNotation::discoveryYear()
{
    QFETCH_GLOBAL(int, n);
    static const QRegularExpression digits(u"^ *(\\d{4}) *$"_s);
    static const QRegularExpression antiquity(u"^ αρχαιότητα ?$"_s);
    const QString year = storedText(n, 1);
    const QRegularExpressionMatch m = digits.match(year);
    if (m.hasMatch())
        QVERIFY2(m.captured(1).toInt() >= 1669 && m.captured(1).toInt() <= 1996, qPrintable(where(n, 1, year)));
    else
        QVERIFY2(Placeholders.contains(year) || antiquity.match(year).hasMatch(), qPrintable(where(n, 1, year)));
}

// The atomic number reads Z; the relative atomic mass and every mass number of the isotope list are ones that a
// nucleus of Z protons can have (which form the list takes is the table's business).
void TestNotation::massesAndNumber()
{
    QFETCH_GLOBAL(int, n);
    if (isUndiscovered(n))
        QSKIP("an undiscovered place has neither mass nor number");
    const QString number = storedText(n, 4);
    QVERIFY2(number.trimmed() == QString::number(n) && !number.contains(u"  "_s), qPrintable(where(n, 4, number)));

    static const QRegularExpression mass(u"^ *(\\d+(\\.\\d+)?) *$"_s);
    const QString atomicMass = storedText(n, 3);
    const QRegularExpressionMatch m = mass.match(atomicMass);
    QVERIFY2(m.hasMatch() && isPlausibleMass(n, m.captured(1).toDouble()), qPrintable(where(n, 3, atomicMass)));

    static const QRegularExpression massNumber(u"\\d+"_s);
    const QString isotopes = storedText(n, 5);
    for (const QRegularExpressionMatch &i : massNumber.globalMatch(isotopes))
        QVERIFY2(isPlausibleMass(n, i.captured().toInt()), qPrintable(where(n, 5, isotopes)));
}

// Shells K..Q with their counts; the configuration as core and subshells; both describe the same Z electrons.
void TestNotation::electronConfiguration()
{
    QFETCH_GLOBAL(int, n);
    if (isUndiscovered(n))
        QSKIP("an undiscovered place has no electrons");

    // One blank at the most before the shells (which rows have it is the table's business), none after them.
    const QString distribution = storedText(n, 6);
    QString error;
    const QList<int> shells = shellCounts(distribution.mid(distribution.startsWith(u' ') ? 1 : 0), &error);
    QVERIFY2(error.isEmpty(), qPrintable(where(n, 6, distribution) + u" "_s + error));
    for (int i = 0; i < shells.size(); ++i)
        QVERIFY2(shells[i] <= 2 * (i + 1) * (i + 1), qPrintable(where(n, 6, distribution)));
    const int inShells = std::accumulate(shells.begin(), shells.end(), 0);
    QVERIFY2(inShells == n, qPrintable(where(n, 6, distribution) + u" holds %1 electrons"_s.arg(inShells)));

    const QString configuration = shownText(n, 7);
    static const QRegularExpression rule(u"^( *)(?:(Ne|Ar|Kr|Xe|Rn)( +))?(\\S.*?)( *)$"_s);
    const QRegularExpressionMatch m = rule.match(configuration);
    QVERIFY2(m.hasMatch(), qPrintable(where(n, 7, configuration)));
    QVERIFY2(m.capturedLength(1) <= 2 && m.capturedLength(5) <= 1, qPrintable(where(n, 7, configuration)));
    const Core core = coreFor(n);
    QVERIFY2(m.captured(2) == core.symbol,
             qPrintable(where(n, 7, configuration) + u" has not the core of its period, %1"_s.arg(core.symbol)));
    QVERIFY2(m.capturedLength(3) <= 2, qPrintable(where(n, 7, configuration)));

    QList<int> fromSubshells = core.shells;
    int electrons = std::accumulate(core.shells.begin(), core.shells.end(), 0);
    static const QString letters = u"spdf"_s;
    static const QRegularExpression part(u"(\\S+)( *)"_s);
    static const QRegularExpression subshell(u"^([1-7])([spdf])(\\S+)$"_s);
    int previous = 0;
    const QString body = m.captured(4);
    for (auto it = part.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        const QRegularExpressionMatch s = subshell.match(p.captured(1));
        QVERIFY2(s.hasMatch(), qPrintable(where(n, 7, configuration)));
        const int shell = s.captured(1).toInt();
        const int l = letters.indexOf(s.captured(2));
        const int count = superscriptNumber(s.captured(3));
        QVERIFY2(l < shell, qPrintable(where(n, 7, configuration)));
        QVERIFY2(count >= 1 && count <= 4 * l + 2 && !s.captured(3).startsWith(u'⁰'),
                 qPrintable(where(n, 7, configuration)));
        QVERIFY2(shell * 4 + l > previous, qPrintable(where(n, 7, configuration) + u" order"_s));
        QVERIFY2(p.capturedLength(2) <= 2, qPrintable(where(n, 7, configuration)));
        previous = shell * 4 + l;
        while (fromSubshells.size() < shell)
            fromSubshells.append(0);
        fromSubshells[shell - 1] += count;
        electrons += count;
    }
    QVERIFY2(electrons == n, qPrintable(where(n, 7, configuration) + u" holds %1 electrons"_s.arg(electrons)));
    QVERIFY2(fromSubshells == shells,
             qPrintable(where(n, 7, configuration) + u" fills other shells than "_s + where(n, 6, distribution)));
}

// The first, second and third potential, as many as the row gives (which is the table's business), each higher than
// the one before.
void TestNotation::ionizationPotentials()
{
    QFETCH_GLOBAL(int, n);
    static const QRegularExpression value(u"\\d+(\\.\\d+)?"_s);
    const QString t = storedText(n, 14);
    QList<double> potentials;
    for (const QRegularExpressionMatch &m : value.globalMatch(t))
        potentials.append(m.captured().toDouble());
    QVERIFY2(potentials.size() <= 3, qPrintable(where(n, 14, t)));
    for (int i = 1; i < potentials.size(); ++i)
        QVERIFY2(potentials[i] > potentials[i - 1], qPrintable(where(n, 14, t)));
}

// Tin's isotope list is the longest value text: every other one is shorter.
void TestNotation::noTextLongerThanTinsIsotopes()
{
    QFETCH_GLOBAL(int, n);
    const qsizetype longest = field(element(50), 5).size();
    for (int f = 1; f <= FieldCount; ++f)
        if (n != 50 || f != 5)
            QVERIFY2(storedText(n, f).size() < longest, qPrintable(where(n, f, storedText(n, f))));
}

QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
