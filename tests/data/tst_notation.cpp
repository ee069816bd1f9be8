// The value notation over the whole element table: characters, placeholders, words and the form of every field.
#include "element_table.h"
#include "superscript.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

QString qs(std::u16string_view text)
{
    return QStringView(text).toString();
}

// Field f of row n as stored.
QString text(int n, int f)
{
    return qs(field(element(n), f));
}

// Field f of row n as it reads, superscript codes shown as the Unicode superscripts they stand for.
QString shown(int n, int f)
{
    return qs(superscript::toUnicodeSuperscripts(field(element(n), f)));
}

bool in(int n, std::initializer_list<int> rows)
{
    return std::ranges::find(rows, n) != rows.end();
}

bool isUndiscovered(int n)
{
    return n == 115 || n == 117;
}

QString where(int n, int f, const QString &value)
{
    return u"row %1 field %2: \"%3\""_s.arg(n).arg(f).arg(value);
}

void addRows()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= ElementCount; ++n)
        QTest::addRow("row %d", n) << n;
}

const QStringList Placeholders = {u""_s, u" "_s, u"-"_s, u" -"_s, u" - "_s, u"----"_s};

// Where a field holds no value: the placeholder stored there, for single rows and for a run of rows that goes on to
// the end of the table (the undiscovered places included).
struct Missing {
    int field;
    QStringList texts; // the dash of field 17 is stored in either form
    QList<int> rows;
    int from = 0; // 0: no run
};

const QList<Missing> MissingValues = {
    {1, {u" "_s}, {108, 115, 117, 118}},
    {1, {u""_s}, {113, 114, 116}},
    {2, {u" "_s}, {115, 117}},
    {3, {u" "_s}, {115, 117}},
    {4, {u""_s}, {115, 117}},
    {5, {u""_s}, {115, 117}},
    {6, {u" "_s}, {115, 117}},
    {7, {u""_s}, {115, 117}},
    {8, {u""_s}, {}, 97},
    {9, {u" -"_s}, {91}},
    {9, {u"-"_s}, {96}},
    {9, {u""_s}, {}, 97},
    {10, {u"----"_s}, {85}},
    {10, {u""_s}, {}, 97},
    {11, {u"-"_s}, {87, 88, 89, 90, 91, 93, 95, 96}},
    {11, {u" -"_s}, {92, 94}},
    {11, {u""_s}, {}, 97},
    {12, {u" - "_s}, {16}},
    {12, {u" -"_s}, {61, 85, 88, 89, 91, 93}},
    {12, {u"-"_s}, {84, 87, 95, 96}},
    {12, {u""_s}, {}, 97},
    {13, {u" - "_s}, {2, 6}},
    {13, {u" -"_s}, {33}},
    {13, {u"-"_s}, {61, 84, 85, 87, 88, 89}},
    {13, {u""_s}, {}, 97},
    {14, {u""_s}, {}, 103},
    {15, {u"-"_s}, {2, 10, 54, 86}},
    {15, {u" -"_s}, {18}},
    {15, {u" - "_s}, {36}},
    {15, {u""_s}, {98}, 103},
    {16, {u"-"_s}, {85, 87, 89, 96}},
    {16, {u""_s}, {}, 97},
    // The eleven gases and bromine, then elements without a measured conductivity.
    {17, {u"-"_s, u" -"_s}, {1, 2, 7, 8, 9, 10, 17, 18, 35, 36, 54, 86, 61, 85, 88, 89, 96, 97, 98, 99, 100, 101, 102}},
    {17, {u""_s}, {}, 103},
    {18, {u""_s}, {}, 106},
    {19, {u"-"_s}, {2}},
    {19, {u" "_s}, {10, 18}},
    {19, {u""_s}, {}, 105},
    {20, {u" -"_s}, {86}},
    {20, {u""_s}, {87, 88, 89, 90, 91}, 93},
    {21, {u" "_s}, {92}},
    {21, {u""_s}, {87, 88, 89, 90, 91}, 93},
};

QList<const Missing *> missingRules(int n, int f)
{
    QList<const Missing *> rules;
    for (const Missing &m : MissingValues)
        if (m.field == f && (m.rows.contains(n) || (m.from != 0 && n >= m.from)))
            rules.append(&m);
    return rules;
}

bool isMissing(int n, int f)
{
    return !missingRules(n, f).isEmpty();
}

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

const QList<int> Antiquity = {6, 16, 26, 29, 33, 47, 50, 51, 79, 80, 82, 83};
const QList<int> Gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
const QList<int> Liquids = {35, 80};
const QList<int> BelowZeroAffinity = {2, 4, 10, 12, 18, 20, 25, 30, 36, 38, 48, 54, 56, 80, 86};
const QList<int> NaturalRadioisotope = {43, 61, 84, 85, 86, 87, 88, 89, 93, 94};

// Radioactive elements whose relative atomic mass is the mass number of one isotope.
bool hasWholeMass(int n)
{
    return in(n, {61, 84, 85, 86, 87, 89}) || (n >= 94 && !isUndiscovered(n));
}

bool isArtificial(int n)
{
    return n >= 95 && !isUndiscovered(n);
}

// How many ionization potentials a row gives.
int ionizationCount(int n)
{
    if (n >= 103)
        return 0;
    if (in(n, {1, 73, 74, 75, 76, 77, 84, 85, 86, 87, 91}) || n >= 92)
        return 1;
    if (in(n, {2, 55, 56, 78, 79, 88, 89}))
        return 2;
    return 3;
}

// Nuclei hold from about as many neutrons as protons (hydrogen and helium fewer) to about 1.6 times as many; the
// half unit leaves room for the binding energy that puts a relative atomic mass just below its mass number (O 15.9994).
bool isPlausibleMass(int n, double mass)
{
    return mass >= (n <= 2 ? n : 2 * n) - 0.5 && mass <= 2.65 * n;
}

enum class Conductivity { Mantissa, PowerOfTen, Plain, Dash, Empty };

Conductivity conductivityForm(int n)
{
    if (isMissing(n, 17))
        return text(n, 17).isEmpty() ? Conductivity::Empty : Conductivity::Dash;
    if (in(n, {5, 15, 34}))
        return Conductivity::PowerOfTen;
    if (in(n, {6, 25, 32, 52}))
        return Conductivity::Plain;
    return Conductivity::Mantissa;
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

int coreGap(int n)
{
    if (n == 11)
        return 1;
    if (in(n, {57, 89, 90}))
        return 2;
    return n <= 54 ? 2 : 1;
}

// The blanks after a subshell that another one follows.
int subshellGap(int n, const QString &subshell)
{
    if (n >= 47 && n <= 54 && subshell == u"4d¹⁰")
        return 2;
    if (n == 57 && subshell == u"5d¹")
        return 2;
    return 1;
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

// Texts the notation fixes for particular elements, written as they read.
struct NamedText {
    int n;
    int f;
    QString value;
};

const QList<NamedText> NamedTexts = {
    {3, 7, u"1s² 2s¹"_s},
    {4, 5, u" 9 "_s},
    {5, 5, u" 11 , 10 "_s},
    {5, 17, u" 10⁻⁶"_s},
    {7, 7, u"1s² 2s² 2p³"_s},
    {8, 5, u" 16 ,(18,17 )"_s},
    {8, 19, u"-2,-1,(+2 στην ένωση του με F) "_s},
    {9, 5, u" 19"_s},
    {10, 7, u" 1s² 2s² 2p⁶"_s},
    {11, 7, u"Ne 3s¹"_s},
    {12, 5, u"24,26,25"_s},
    {15, 17, u"10⁻¹¹"_s},
    {16, 17, u"5*10⁻¹⁸"_s},
    {17, 5, u" 35 , 37"_s},
    {20, 5, u" 40,(44,42,43,48,46 ) "_s},
    {23, 8, u" 1880 έως 2000"_s},
    {25, 17, u"6950"_s},
    {31, 2, u" Στερεό "_s},
    {32, 7, u"  Ar  3d¹⁰ 4s² 4p²"_s},
    {32, 17, u" 0.0145"_s},
    {33, 8, u" 817 (28 atm)"_s},
    {33, 9, u" 613 ( Εξάχνωση)"_s},
    {34, 17, u" 10⁻⁶"_s},
    {40, 19, u" +4(+2,+3)"_s},
    {41, 19, u" +3,+5,(+2,+4)"_s},
    {46, 6, u" K:2,L:8,M:18,N:18"_s},
    {46, 7, u" Kr  4d¹⁰"_s},
    {50, 5, u"120,118,116,(119,117,124,122,112,114,115)"_s},
    {52, 17, u" 2"_s},
    {53, 9, u" 184 (35 atm)"_s},
    {53, 17, u"8*10⁻¹⁰"_s},
    {69, 19, u"+3,+2 "_s},
    {71, 5, u"175(176)"_s},
    {72, 5, u" 180,178,177,179(176,174)"_s},
    {72, 21, u" 0"_s},
    {73, 5, u" 181(180)"_s},
    {73, 19, u" +5,+2,+3,+4"_s},
    {81, 7, u" Xe 4f¹⁴ 5d¹⁰ 6s² 6p¹"_s},
    {90, 5, u"232"_s},
    {91, 5, u"231"_s},
    {103, 6, u"K:2,L:8,M:18,N:32,O:32,P:9,Q:2"_s},
};

} // namespace

class TestNotation : public QObject {
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void missingValues_data();
    void missingValues();
    void missingValueTotals_data();
    void missingValueTotals();
    void words_data();
    void words();
    void atomicMassAndNumber_data();
    void atomicMassAndNumber();
    void isotopeMassNumbers_data();
    void isotopeMassNumbers();
    void electronConfiguration_data();
    void electronConfiguration();
    void numbers_data();
    void numbers();
    void ionizationPotentials_data();
    void ionizationPotentials();
    void electricalConductivity_data();
    void electricalConductivity();
    void superscriptTotals_data();
    void superscriptTotals();
    void oxidationNumbers_data();
    void oxidationNumbers();
    void namedTexts_data();
    void namedTexts();
    void longestText();
};

void TestNotation::characters_data()
{
    addRows();
}

// Digits, the blank, a few signs and letters; codes only in fields 7 and 17, which hold no Greek letter.
void TestNotation::characters()
{
    QFETCH(int, n);
    static const QString signs = u" .,-+*:<()"_s;
    static const QRegularExpression word(u"\\p{L}+"_s);
    for (int f = 0; f <= FieldCount; ++f) {
        const QString t = text(n, f);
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
            continue;
        const QStringList allowed = Vocabulary.value(f);
        for (const QRegularExpressionMatch &m : word.globalMatch(t))
            QVERIFY2(allowed.contains(m.captured()), qPrintable(where(n, f, t) + u" word "_s + m.captured()));
    }
}

void TestNotation::missingValues_data()
{
    addRows();
}

// Each placeholder stands exactly where it belongs; every other text holds a value.
void TestNotation::missingValues()
{
    QFETCH(int, n);
    static const QRegularExpression content(u"[^ \\-]"_s);
    for (int f = 1; f <= FieldCount; ++f) {
        const QString t = text(n, f);
        const QList<const Missing *> rules = missingRules(n, f);
        QVERIFY(rules.size() <= 1);
        if (rules.isEmpty())
            QVERIFY2(!Placeholders.contains(t) && t.contains(content), qPrintable(where(n, f, t)));
        else
            QVERIFY2(rules.first()->texts.contains(t), qPrintable(where(n, f, t)));
    }
}

void TestNotation::missingValueTotals_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<int>("count");
    QTest::addRow("empty") << u""_s << 301;
    QTest::addRow("one blank") << u" "_s << 13;
    QTest::addRow("dash") << u"-"_s << 46;
    QTest::addRow("blank dash") << u" -"_s << 17;
    QTest::addRow("blank dash blank") << u" - "_s << 4;
    QTest::addRow("four dashes") << u"----"_s << 1;
}

void TestNotation::missingValueTotals()
{
    QFETCH(QString, placeholder);
    QFETCH(int, count);
    int stored = 0;
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f)
            stored += text(n, f) == placeholder;
    QCOMPARE(stored, count);
}

void TestNotation::words_data()
{
    addRows();
}

// The words of fields 1, 2 and 21 by element: antiquity, the state, and an electron affinity below zero.
void TestNotation::words()
{
    QFETCH(int, n);
    const QString year = text(n, 1);
    if (Antiquity.contains(n)) {
        QCOMPARE(year, n == 6 || n == 33 ? u" αρχαιότητα "_s : u" αρχαιότητα"_s);
    } else if (!isMissing(n, 1)) {
        static const QRegularExpression digits(u"^ *(\\d{4}) *$"_s);
        const QRegularExpressionMatch m = digits.match(year);
        QVERIFY2(m.hasMatch(), qPrintable(where(n, 1, year)));
        QVERIFY2(m.captured(1).toInt() >= 1669 && m.captured(1).toInt() <= 1996, qPrintable(where(n, 1, year)));
    }

    if (!isUndiscovered(n)) {
        static const QMap<int, QString> ownForm = {
            {1, u" Αέριο"_s}, {8, u" Αέριο  "_s}, {54, u" Αέριο  "_s}, {80, u" Υγρό  "_s}, {31, u" Στερεό "_s}};
        const QString usual = Gases.contains(n) ? u" Αέριο "_s : Liquids.contains(n) ? u" Υγρό "_s : u"Στερεό "_s;
        QCOMPARE(text(n, 2), ownForm.value(n, usual));
    }

    const QString affinity = text(n, 21);
    if (BelowZeroAffinity.contains(n))
        QCOMPARE(affinity, u" <0"_s);
    else
        QVERIFY2(!affinity.contains(u'<'), qPrintable(where(n, 21, affinity)));
}

void TestNotation::atomicMassAndNumber_data()
{
    addRows();
}

void TestNotation::atomicMassAndNumber()
{
    QFETCH(int, n);
    if (isUndiscovered(n))
        return;
    static const QRegularExpression whole(u"^ *(\\d+) *$"_s);
    static const QRegularExpression decimal(u"^ *(\\d+\\.\\d+) *$"_s);
    const QString mass = text(n, 3);
    const QRegularExpressionMatch m = (hasWholeMass(n) ? whole : decimal).match(mass);
    QVERIFY2(m.hasMatch(), qPrintable(where(n, 3, mass)));
    const double value = m.captured(1).toDouble();
    QVERIFY2(isPlausibleMass(n, value), qPrintable(where(n, 3, mass)));

    QCOMPARE(text(n, 4).trimmed(), QString::number(n));
    QVERIFY(!text(n, 4).contains(u"  "_s));
}

void TestNotation::isotopeMassNumbers_data()
{
    addRows();
}

// A list of mass numbers, one natural radioisotope, or the mark of an artificial element.
void TestNotation::isotopeMassNumbers()
{
    QFETCH(int, n);
    if (isUndiscovered(n))
        return;
    static const QRegularExpression list(
        u"^ *\\d+\\*?( *, *\\d+\\*?)*( *,? *\\( *\\d+\\*?( *, *\\d+\\*?)* *\\))? *$"_s);
    static const QRegularExpression radioisotope(u"^ ?Φυσικά Ραδιοϊσότοπα πχ:\\d+ ?$"_s);
    static const QRegularExpression artificial(u"^ ?τεχνητό ραδιενεργό ?$"_s);
    const QString t = text(n, 5);
    if (isArtificial(n)) {
        QVERIFY2(artificial.match(t).hasMatch(), qPrintable(where(n, 5, t)));
        return;
    }
    QVERIFY2((NaturalRadioisotope.contains(n) ? radioisotope : list).match(t).hasMatch(), qPrintable(where(n, 5, t)));
    static const QRegularExpression massNumber(u"\\d+"_s);
    for (const QRegularExpressionMatch &m : massNumber.globalMatch(t)) {
        QVERIFY2(isPlausibleMass(n, m.captured().toInt()), qPrintable(where(n, 5, t)));
    }
}

void TestNotation::electronConfiguration_data()
{
    addRows();
}

// Shells K..Q with their counts; the configuration as core and subshells; both describe the same Z electrons.
void TestNotation::electronConfiguration()
{
    QFETCH(int, n);
    if (isUndiscovered(n))
        return;

    const QString distribution = text(n, 6);
    const QString lead = n == 103 ? QString() : u" "_s;
    QVERIFY2(distribution.startsWith(lead) && !distribution.startsWith(lead + u' '),
             qPrintable(where(n, 6, distribution)));
    QString error;
    const QList<int> shells = shellCounts(distribution.mid(lead.size()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(where(n, 6, distribution) + u" "_s + error));
    for (int i = 0; i < shells.size(); ++i)
        QVERIFY2(shells[i] <= 2 * (i + 1) * (i + 1), qPrintable(where(n, 6, distribution)));
    QCOMPARE(std::accumulate(shells.begin(), shells.end(), 0), n);

    const QString configuration = shown(n, 7);
    static const QRegularExpression rule(u"^( *)(?:(Ne|Ar|Kr|Xe|Rn)( +))?(\\S.*?)( *)$"_s);
    const QRegularExpressionMatch m = rule.match(configuration);
    QVERIFY2(m.hasMatch(), qPrintable(where(n, 7, configuration)));
    QVERIFY2(m.capturedLength(1) <= 2 && m.capturedLength(5) <= 1, qPrintable(where(n, 7, configuration)));
    const Core core = coreFor(n);
    QCOMPARE(m.captured(2), core.symbol);
    if (!core.symbol.isEmpty())
        QVERIFY2(m.capturedLength(3) == coreGap(n), qPrintable(where(n, 7, configuration)));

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
        previous = shell * 4 + l;
        if (p.capturedEnd() < body.size())
            QVERIFY2(p.capturedLength(2) == subshellGap(n, p.captured(1)), qPrintable(where(n, 7, configuration)));
        while (fromSubshells.size() < shell)
            fromSubshells.append(0);
        fromSubshells[shell - 1] += count;
        electrons += count;
    }
    QCOMPARE(electrons, n);
    QCOMPARE(fromSubshells, shells);
}

void TestNotation::numbers_data()
{
    addRows();
}

// Plain decimal numbers with the point, a minus directly before the digits, and the qualifiers of each field.
void TestNotation::numbers()
{
    QFETCH(int, n);
    const QString number = u"-?\\d+(\\.\\d+)?"_s;
    const QString positive = u"\\d+(\\.\\d+)?"_s;
    const QString form = u"( \\((γραφίτης|διαμάντι)\\))?"_s;
    const QMap<int, QString> rules = {
        {8, u"^ *%1( \\(\\d+ atm\\)| \\( ?Εξάχνωση\\)| έως %1)?( ,)? *$"_s.arg(number)},
        {9, u"^ *%1( \\(\\d+ atm\\)| \\( ?Εξάχνωση\\))? *$"_s.arg(number)},
        {10, u"^ *%1%2( ,%1%2)* *$"_s.arg(positive, form)},
        {11, u"^ *%1 *$"_s.arg(positive)},
        {12, u"^ *%1 *$"_s.arg(positive)},
        {13, u"^ *%1 *$"_s.arg(positive)},
        {15, u"^ *%1 *$"_s.arg(positive)},
        {16, u"^ *%1 *$"_s.arg(positive)},
        {18, u"^ *%1 *$"_s.arg(positive)},
        {20, u"^ *%1 *$"_s.arg(positive)},
        {21, u"^ *(%1|<0) *$"_s.arg(number)},
    };
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const int f = it.key();
        if (isMissing(n, f))
            continue;
        const QString t = text(n, f);
        QVERIFY2(QRegularExpression(it.value()).match(t).hasMatch(), qPrintable(where(n, f, t)));
    }
}

void TestNotation::ionizationPotentials_data()
{
    addRows();
}

// The first, second and third potential, as many as the row gives, each higher than the one before.
void TestNotation::ionizationPotentials()
{
    QFETCH(int, n);
    const QString t = text(n, 14);
    if (ionizationCount(n) == 0) {
        QCOMPARE(t, QString());
        return;
    }
    static const QRegularExpression list(u"^ *\\d+(\\.\\d+)?( *, *\\d+(\\.\\d+)?)*( *,)? *$"_s);
    QVERIFY2(list.match(t).hasMatch(), qPrintable(where(n, 14, t)));
    static const QRegularExpression value(u"\\d+(\\.\\d+)?"_s);
    QList<double> potentials;
    for (const QRegularExpressionMatch &m : value.globalMatch(t))
        potentials.append(m.captured().toDouble());
    QCOMPARE(potentials.size(), ionizationCount(n));
    for (int i = 1; i < potentials.size(); ++i)
        QVERIFY2(potentials[i] > potentials[i - 1], qPrintable(where(n, 14, t)));
}

void TestNotation::electricalConductivity_data()
{
    addRows();
}

// One of the four forms by element; no blank inside the number.
void TestNotation::electricalConductivity()
{
    QFETCH(int, n);
    const QString t = shown(n, 17);
    static const QRegularExpression mantissa(u"^ ?\\d+(\\.\\d+)?\\*10(⁻?[⁰¹²³⁴⁵⁶⁷⁸⁹]+) ?$"_s);
    static const QRegularExpression power(u"^ ?10⁻[¹²³⁴⁵⁶⁷⁸⁹][⁰¹²³⁴⁵⁶⁷⁸⁹]* ?$"_s);
    static const QRegularExpression plain(u"^ ?\\d+(\\.\\d+)? ?$"_s);
    switch (conductivityForm(n)) {
    case Conductivity::Mantissa: {
        const QRegularExpressionMatch m = mantissa.match(t);
        QVERIFY2(m.hasMatch(), qPrintable(where(n, 17, t)));
        // Metals carry the exponent 3; only the poor conductors silicon, sulfur and iodine a negative one.
        if (in(n, {14, 16, 53}))
            QVERIFY2(m.captured(2).startsWith(u'⁻'), qPrintable(where(n, 17, t)));
        else
            QCOMPARE(m.captured(2), u"³"_s);
        break;
    }
    case Conductivity::PowerOfTen:
        QVERIFY2(power.match(t).hasMatch(), qPrintable(where(n, 17, t)));
        break;
    case Conductivity::Plain:
        QVERIFY2(plain.match(t).hasMatch(), qPrintable(where(n, 17, t)));
        break;
    case Conductivity::Dash:
        QVERIFY2(t == u"-" || t == u" -", qPrintable(where(n, 17, t)));
        break;
    case Conductivity::Empty:
        QCOMPARE(t, QString());
        break;
    }
}

void TestNotation::superscriptTotals_data()
{
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<int>("count");
    const QString shows[] = {u"⁰"_s, u"¹"_s, u"²"_s, u"³"_s, u"⁴"_s, u"⁵"_s, u"⁶"_s, u"⁷"_s, u"⁸"_s, u"⁹"_s, u"⁻"_s};
    const int inConfigurations[] = {33, 110, 119, 12, 43, 12, 11, 8, 2, 4, 0};
    const int inConductivities[] = {1, 4, 0, 69, 0, 0, 3, 0, 1, 0, 6};
    for (int i = 0; i < 11; ++i) {
        QTest::addRow("field 7 %s", qPrintable(shows[i])) << 7 << shows[i] << inConfigurations[i];
        QTest::addRow("field 17 %s", qPrintable(shows[i])) << 17 << shows[i] << inConductivities[i];
    }
}

// How often each code stands in a field over the whole table.
void TestNotation::superscriptTotals()
{
    QFETCH(int, f);
    QFETCH(QString, shows);
    QFETCH(int, count);
    const char16_t held = superscript::heldFor(shows.at(0).unicode());
    int stored = 0;
    for (int n = 1; n <= ElementCount; ++n)
        stored += int(std::ranges::count(field(element(n), f), held));
    QCOMPARE(stored, count);
}

void TestNotation::oxidationNumbers_data()
{
    addRows();
}

// Signed whole numbers joined by commas, with ranges, further numbers in parentheses, and oxygen's note.
void TestNotation::oxidationNumbers()
{
    QFETCH(int, n);
    if (isMissing(n, 19))
        return;
    const QString item = u"[+-]\\d+( έως [+-]\\d+)?"_s;
    const QString list = u"%1( ?,%1)*"_s.arg(item);
    static const QRegularExpression rule(u"^ *%1(,?\\(%1\\)|,\\(\\+2 στην ένωση του με F\\))?,? *$"_s.arg(list));
    const QString t = text(n, 19);
    QVERIFY2(rule.match(t).hasMatch(), qPrintable(where(n, 19, t)));
}

void TestNotation::namedTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("expected");
    for (const NamedText &named : NamedTexts)
        QTest::addRow("row %d field %d", named.n, named.f) << named.n << named.f << named.value;
}

void TestNotation::namedTexts()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, expected);
    QCOMPARE(shown(n, f), expected);
}

// Tin's isotope list is the longest value text.
void TestNotation::longestText()
{
    int longest = 0;
    QList<std::pair<int, int>> at;
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f) {
            const int length = int(field(element(n), f).size());
            if (length > longest)
                at.clear();
            if (length >= longest) {
                longest = length;
                at.append({n, f});
            }
        }
    QCOMPARE(longest, 41);
    QCOMPARE(at, (QList<std::pair<int, int>>{{50, 5}}));
}

QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
