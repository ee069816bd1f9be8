// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The element table against its references: every value within its field's tolerance of the reference figure in
// element_reference.tsv or listed, with its reason, in element_sources.h and docs/DATA.md; the values without a figure,
// the placeholders, the ranges and the bounds counted cell by cell; every field's reference named, and every older
// edition or other measurement traced to the source that gives the table's figure, or said to have none.
#include "data/element_sources.h"
#include "data/element_table.h"
#include "data/superscript.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// What became of one value of the table.
enum class Kind {
    Agrees,            // within tolerance of its reference figure
    InsideInterval,    // inside the interval the reference gives
    RangeHolds,        // the table gives a range, and the reference figure lies in it
    BoundHolds,        // the table gives a bound ("<0"), and the reference figure keeps it
    Differs,           // beyond tolerance: must be listed
    NoFigure,          // a value where the reference has no figure for this element
    MissingWithFigure, // a placeholder where the reference has a figure
    Missing,           // a placeholder, and no figure either
    Malformed,         // not the form its field takes
};

const QMap<Kind, QString> KindNames = {
    {Kind::Agrees, u"agrees"_s},
    {Kind::InsideInterval, u"inside interval"_s},
    {Kind::RangeHolds, u"range holds reference"_s},
    {Kind::BoundHolds, u"bound holds reference"_s},
    {Kind::Differs, u"differs"_s},
    {Kind::NoFigure, u"no reference figure"_s},
    {Kind::MissingWithFigure, u"placeholder, reference has a figure"_s},
    {Kind::Missing, u"placeholder, no figure"_s},
    {Kind::Malformed, u"malformed"_s},
};

struct Verdict {
    Kind kind;
    QString item;      // the value as compared
    QString reference; // the reference's figure, as the file holds it or as derived
    QString detail;    // why it differs, for the failure message
};

// A figure and half a unit of its last digit, the rounding it carries.
struct Number {
    bool ok = false;
    double value = 0;
    double half = 0;
};

Number number(const QString &text)
{
    static const QRegularExpression rule(u"^-?\\d+(\\.(\\d+))?$"_s);
    const QRegularExpressionMatch m = rule.match(text);
    if (!m.hasMatch())
        return {};
    return {true, text.toDouble(), 0.5 * std::pow(10.0, -m.capturedLength(2))};
}

// The values a reference figure admits: the figure with its rounding and its uncertainty "(u)", or an interval "a..b".
struct Span {
    bool ok = false;
    double low = 0;
    double high = 0;
    bool interval = false;
    bool whole = false; // a mass number, compared exactly

    Span scaled(double factor, double offset) const
    {
        return {ok, low * factor + offset, high * factor + offset, interval, whole};
    }
    double middle() const { return (low + high) / 2; }
};

Span span(const QString &figure)
{
    static const QRegularExpression rule(u"^(-?\\d+(?:\\.(\\d+))?)(?:\\((\\d+)\\))?$"_s);
    static const QRegularExpression interval(u"^(\\d+\\.\\d+)\\.\\.(\\d+\\.\\d+)$"_s);
    if (const QRegularExpressionMatch m = interval.match(figure); m.hasMatch())
        return {true, m.captured(1).toDouble(), m.captured(2).toDouble(), true, false};
    const QRegularExpressionMatch m = rule.match(figure);
    if (!m.hasMatch())
        return {};
    const double unit = std::pow(10.0, -m.capturedLength(2));
    const double slack = 0.5 * unit + m.captured(3).toDouble() * unit;
    const double value = m.captured(1).toDouble();
    return {true, value - slack, value + slack, false, m.capturedLength(2) == 0 && !m.captured(1).startsWith(u'-')};
}

// Field f of row n as it reads: superscript codes shown as the Unicode superscripts.
QString shown(int n, int f)
{
    return QStringView(superscript::toUnicodeSuperscripts(field(element(n), f))).toString();
}

QString symbol(int n)
{
    static const QRegularExpression rule(u"\\(([A-Z][a-z]*)\\) *$"_s);
    const QRegularExpressionMatch m = rule.match(shown(n, 0));
    return m.hasMatch() ? m.captured(1) : QString::number(n);
}

QString fieldName(int f)
{
    return QString::fromLatin1(RecordMembers[f].name);
}

int fieldNumber(QStringView name)
{
    for (int f = 1; f <= FieldCount; ++f)
        if (name == fieldName(f))
            return f;
    return 0;
}

QString cellName(int n, int f)
{
    return symbol(n) + u' ' + fieldName(f);
}

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool isPlaceholder(const QString &trimmed)
{
    return trimmed.isEmpty() || trimmed == u"-"_s || trimmed == u"----"_s;
}

const QString SuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;

int superscriptNumber(QStringView digits)
{
    int value = 0;
    for (QChar c : digits) {
        if (SuperscriptDigits.indexOf(c) < 0)
            return -1;
        value = value * 10 + int(SuperscriptDigits.indexOf(c));
    }
    return digits.isEmpty() ? -1 : value;
}

// Electrons per subshell ("4d" → 10) of a configuration, written with a noble-gas core or in full, its counts in
// plain digits (the reference) or superscripts (the table). Empty when the text is not a configuration.
QMap<QString, int> occupation(const QString &configuration)
{
    static const QMap<QString, QString> cores = {
        {u"He"_s, u"1s2"_s},
        {u"Ne"_s, u"He 2s2 2p6"_s},
        {u"Ar"_s, u"Ne 3s2 3p6"_s},
        {u"Kr"_s, u"Ar 3d10 4s2 4p6"_s},
        {u"Xe"_s, u"Kr 4d10 5s2 5p6"_s},
        {u"Rn"_s, u"Xe 4f14 5d10 6s2 6p6"_s},
    };
    static const QRegularExpression subshell(u"^([1-7][spdf])(\\d+|[⁰¹²³⁴⁵⁶⁷⁸⁹]+)$"_s);
    QMap<QString, int> electrons;
    for (const QString &part : configuration.split(u' ', Qt::SkipEmptyParts)) {
        if (cores.contains(part)) {
            const QMap<QString, int> core = occupation(cores.value(part));
            for (auto it = core.begin(); it != core.end(); ++it)
                electrons[it.key()] += it.value();
            continue;
        }
        const QRegularExpressionMatch m = subshell.match(part);
        const QString digits = m.captured(2);
        const int count = !m.hasMatch()                                  ? -1
                          : digits.at(0) >= u'0' && digits.at(0) <= u'9' ? digits.toInt()
                                                                         : superscriptNumber(digits);
        if (count < 1)
            return {};
        electrons[m.captured(1)] += count;
    }
    return electrons;
}

// "K:2,L:8,M:1" from the subshells' electrons.
QString shells(const QMap<QString, int> &electrons)
{
    QList<int> counts;
    for (auto it = electrons.begin(); it != electrons.end(); ++it) {
        const int shell = it.key().at(0).digitValue();
        while (counts.size() < shell)
            counts.append(0);
        counts[shell - 1] += it.value();
    }
    QStringList items;
    for (int i = 0; i < counts.size(); ++i)
        items.append(u"%1:%2"_s.arg(QChar(u"KLMNOPQ"[i])).arg(counts[i]));
    return items.join(u',');
}

// A conductivity as the table writes it, "108*10³", "10⁻⁶", "610": the figure and half a unit of its last digit.
Number conductivity(const QString &text)
{
    static const QRegularExpression power(u"^(?:(\\d+(?:\\.\\d+)?)\\*)?10(⁻?)([¹²³⁴⁵⁶⁷⁸⁹][⁰¹²³⁴⁵⁶⁷⁸⁹]*)$"_s);
    const QRegularExpressionMatch m = power.match(text);
    if (!m.hasMatch())
        return number(text).ok && number(text).value > 0 ? number(text) : Number{};
    const Number mantissa = m.captured(1).isEmpty() ? number(u"1"_s) : number(m.captured(1));
    const double scale = std::pow(10.0, (m.captured(2).isEmpty() ? 1 : -1) * superscriptNumber(m.captured(3)));
    return {true, mantissa.value * scale, mantissa.half * scale};
}

// The signed oxidation numbers a text names, "+4(+2,+3)" or "-4 έως +4" (both ends); empty if it names none.
QList<int> oxidationNumbers(const QString &text)
{
    static const QRegularExpression signedNumber(u"[+-]\\d+"_s);
    QList<int> numbers;
    for (const QRegularExpressionMatch &m : signedNumber.globalMatch(text))
        numbers.append(m.captured().toInt());
    return numbers;
}

// Whether a source key stands as a word in a field's reference text ("first: bodr-ie, astatine rothe2013").
bool names(std::string_view reference, const QString &key)
{
    const QRegularExpression word(u"(?<![\\w-])"_s + QRegularExpression::escape(key) + u"(?![\\w-])"_s);
    return word.match(qs(reference)).hasMatch();
}

// Atoms in the element's molecule as its gas density and the handbook's molar figures count it: two for hydrogen,
// nitrogen, oxygen and fluorine to iodine; one for the rest.
int atomsPerMolecule(int n)
{
    return n == 1 || n == 7 || n == 8 || n == 9 || n == 17 || n == 35 || n == 53 ? 2 : 1;
}

// The molar volume of the ideal gas at 0 °C and 101.325 kPa, in mL/mol (CODATA 2014).
constexpr double MolarVolume = 22413.969;
constexpr double KelvinToCelsius = -273.15;
constexpr double KilojoulesPerElectronvolt = 96.48533;
// W/(m·K) to the table's W/(cm·K); 10⁻⁸ Ω·m of resistivity to the table's 1/(Ω·cm) of conductivity, as 10⁶/ρ.
constexpr double PerCentimetre = 0.01;
constexpr double ConductanceOfResistivity = 1e6;
constexpr double RoomTemperature = 298.15;

// How a number of field f of row n is compared: the factor and offset that bring the reference into the table's unit.
struct Scale {
    double factor = 1;
    double offset = 0;
};

Scale scaleOf(int n, int f)
{
    if (f == 8 || f == 9)
        return {1, KelvinToCelsius};
    if (f == 12 || f == 13) // the handbook's per mole of molecules, the table's per mole of atoms
        return {1.0 / atomsPerMolecule(n), 0};
    if (f == 21)
        return {KilojoulesPerElectronvolt, 0};
    if (f == 18)
        return {PerCentimetre, 0};
    return {};
}

QString format(double value)
{
    return QString::number(value, 'g', 7);
}

// A conductivity against the reciprocal of the reference's resistivity, each figure with its rounding.
Verdict compareConductivity(const QString &item, const QString &reference)
{
    const Number stored = conductivity(item);
    if (!stored.ok)
        return {Kind::Malformed, item, reference, u"not a conductivity"_s};
    if (reference.isEmpty())
        return {Kind::NoFigure, item, {}, {}};
    const Span resistivity = span(reference);
    if (!resistivity.ok || resistivity.low <= 0)
        return {Kind::Malformed, item, reference, u"reference figure unreadable"_s};
    const double low = ConductanceOfResistivity / resistivity.high;
    const double high = ConductanceOfResistivity / resistivity.low;
    const bool inside = stored.value + stored.half >= low && stored.value - stored.half <= high;
    return {inside ? Kind::Agrees : Kind::Differs, item, reference,
            u"%1 lies outside %2 … %3 1/(Ω·cm) (reference %4 × 10⁻⁸ Ω·m)"_s.arg(item, format(low), format(high),
                                                                                reference)};
}

} // namespace

class TestElementSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void kindCounts_data();
    void kindCounts();
    void namedCells_data();
    void namedCells();
    void listedDifferences();
    void fieldReferences_data();
    void fieldReferences();
    void tracedDifferences_data();
    void tracedDifferences();
    void estimates();
    void documented();
    void summary_data();
    void summary();

private:
    // The reference figure of a cell; part 2 and 3 are the second and third ionization energies.
    QString figure(int n, int f, int part = 1) const
    {
        return m_figures.value(cellName(n, f) + (part > 1 ? u":%1"_s.arg(part) : QString()));
    }
    QList<Verdict> verdicts(int n, int f) const;
    Verdict compareFigure(int n, int f, const QString &item, const QString &reference) const;
    Verdict compareNumber(int n, int f, const QString &item) const { return compareFigure(n, f, item, figure(n, f)); }
    Span perGram(int n, const Span &molar) const;
    Verdict compareOxidation(int n, const QString &item) const;
    Verdict state(int n, const QString &item) const;
    Verdict isotopes(int n, const QString &item) const;
    Verdict density(int n, const QString &item) const;

    QHash<QString, QString> m_figures;   // "Ag BoilingPoint" → "2436", from the source the field's reference names
    QHash<QString, QString> m_witnesses; // "Ag BoilingPoint pmg-bp" → "2435", from the other sources
    QSet<QString> m_keys;                // the sources element_reference.tsv holds figures of
};

void TestElementSources::initTestCase()
{
    QFile file(QStringLiteral(ELEMENT_REFERENCE_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    int line = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).remove(u'\n');
        ++line;
        if (text.startsWith(u'#'))
            continue;
        const QStringList columns = text.split(u'\t');
        const QString where = u"element_reference.tsv:%1: %2"_s.arg(line).arg(text);
        QVERIFY2(columns.size() == 4, qPrintable(where));
        const int n = columns[0].toInt();
        const int f = fieldNumber(columns[1].section(u':', 0, 0));
        const QString part = columns[1].section(u':', 1);
        QVERIFY2(n >= 1 && n <= ElementCount && f >= 1 &&
                     (part.isEmpty() || (f == 14 && (part == u"2"_s || part == u"3"_s))),
                 qPrintable(where));
        QVERIFY2(
            std::ranges::any_of(sources::Sources, [&](const sources::Source &s) { return qs(s.key) == columns[3]; }),
            qPrintable(where + u" names no known source"_s));
        const QString cell = cellName(n, f) + (part.isEmpty() ? QString() : u':' + part);
        QHash<QString, QString> &figures =
            names(sources::FieldSources[f - 1].reference, columns[3]) ? m_figures : m_witnesses;
        const QString key = &figures == &m_figures ? cell : cell + u' ' + columns[3];
        QVERIFY2(!figures.contains(key), qPrintable(where + u" twice"_s));
        figures.insert(key, columns[2]);
        m_keys.insert(columns[3]);
    }
    QVERIFY(m_figures.size() > 1500);
}

// A molar heat capacity per gram of the molecule: over the molar mass, each with the rounding or interval it carries.
Span TestElementSources::perGram(int n, const Span &molar) const
{
    const Span mass = span(figure(n, 3)).scaled(atomsPerMolecule(n), 0);
    if (!molar.ok || !mass.ok)
        return {};
    return {true, molar.low / mass.high, molar.high / mass.low, false, false};
}

Verdict TestElementSources::compareFigure(int n, int f, const QString &item, const QString &reference) const
{
    const Number stored = number(item);
    if (!stored.ok)
        return {Kind::Malformed, item, reference, u"not a number"_s};
    if (reference.isEmpty())
        return {Kind::NoFigure, item, {}, {}};
    const Scale scale = scaleOf(n, f);
    // An electron affinity of 0 is no rounded figure: the reference writes it where no anion is bound.
    const Span admitted = f == 21 && reference == u"0"_s ? Span{true, 0, 0, false, false}
                          : f == 16                      ? perGram(n, span(reference))
                                                         : span(reference).scaled(scale.factor, scale.offset);
    if (!admitted.ok)
        return {Kind::Malformed, item, reference, u"reference figure unreadable"_s};
    if (f == 3 && admitted.whole && stored.half == 0.5)
        return {stored.value == admitted.middle() ? Kind::Agrees : Kind::Differs, item, reference,
                u"mass number %1, reference %2"_s.arg(item, reference)};
    const bool inside = stored.value + stored.half >= admitted.low && stored.value - stored.half <= admitted.high;
    const Kind agrees = admitted.interval ? Kind::InsideInterval : Kind::Agrees;
    return {inside ? agrees : Kind::Differs, item, reference,
            u"%1 ± %2 lies outside %3 … %4 (reference %5)"_s.arg(
                item, QString::number(stored.half), format(admitted.low), format(admitted.high), reference)};
}

// Every oxidation number the table names is one the reference knows.
Verdict TestElementSources::compareOxidation(int n, const QString &item) const
{
    const QList<int> stored = oxidationNumbers(item);
    if (stored.isEmpty())
        return {Kind::Malformed, item, {}, u"names no oxidation number"_s};
    const QString reference = figure(n, 19);
    if (reference.isEmpty())
        return {Kind::NoFigure, item, {}, {}};
    const QList<int> known = oxidationNumbers(reference);
    QStringList unknown;
    for (int number : stored)
        if (!known.contains(number))
            unknown.append(QString::asprintf("%+d", number));
    return {unknown.isEmpty() ? Kind::Agrees : Kind::Differs, item, reference,
            unknown.join(u',') + u" not among the reference's "_s + reference};
}

// Solid where the reference melting point lies above 25 °C, liquid where only the boiling point does, gas otherwise.
Verdict TestElementSources::state(int n, const QString &item) const
{
    const Span melting = span(figure(n, 8));
    const Span boiling = span(figure(n, 9));
    if (!melting.ok || (!boiling.ok && melting.middle() <= RoomTemperature))
        return {Kind::NoFigure, item, {}, {}};
    const QString expected = melting.middle() > RoomTemperature   ? u"Στερεό"_s
                             : boiling.middle() > RoomTemperature ? u"Υγρό"_s
                                                                  : u"Αέριο"_s;
    const QString reference = u"%1 (%2 K, %3 K)"_s.arg(expected, figure(n, 8), boiling.ok ? figure(n, 9) : u"-"_s);
    return {item == expected ? Kind::Agrees : Kind::Differs, item, reference, u"reference "_s + reference};
}

// The natural isotopes by falling abundance (equal ones in either order), the ones under 10 % each in parentheses; the
// word forms where the reference knows no natural isotope.
Verdict TestElementSources::isotopes(int n, const QString &item) const
{
    const QString reference = figure(n, 5);
    if (reference.isEmpty())
        return {Kind::NoFigure, item, {}, {}};
    static const QRegularExpression words(u"^(Φυσικά Ραδιοϊσότοπα πχ:\\d+|τεχνητό ραδιενεργό)$"_s);
    if (reference == u"none"_s || words.match(item).hasMatch()) {
        const bool agrees = reference == u"none"_s && words.match(item).hasMatch();
        return {agrees ? Kind::Agrees : Kind::Differs, item, reference, u"reference "_s + reference};
    }
    QMap<QString, double> abundance;
    for (const QString &isotope : reference.split(u' '))
        abundance.insert(isotope.section(u':', 0, 0), isotope.section(u':', 1).toDouble());
    const qsizetype open = item.indexOf(u'(');
    static const QRegularExpression separators(u"[^0-9*]+"_s);
    const QStringList groups[] = {item.left(open < 0 ? item.size() : open).split(separators, Qt::SkipEmptyParts),
                                  open < 0 ? QStringList() : item.mid(open).split(separators, Qt::SkipEmptyParts)};
    QString fault;
    qsizetype listed = 0;
    for (int minor = 0; minor < 2; ++minor) {
        double previous = 100;
        for (const QString &isotope : groups[minor]) {
            const double share = abundance.value(isotope, -1);
            if (share < 0)
                fault = isotope + u" is no natural isotope of the reference"_s;
            else if ((share < 10) != bool(minor))
                fault = isotope + (minor ? u" has 10 % or more"_s : u" has less than 10 %"_s);
            else if (share > previous)
                fault = isotope + u" is more abundant than the one before"_s;
            previous = share;
        }
        listed += groups[minor].size();
    }
    if (fault.isEmpty() && listed != abundance.size())
        fault = u"%1 isotopes where the reference has %2"_s.arg(listed).arg(abundance.size());
    return {fault.isEmpty() ? Kind::Agrees : Kind::Differs, item, reference,
            fault + u" (reference "_s + reference + u")"_s};
}

// Gases against the ideal gas at 0 °C and 1 atm; solids and liquids against the reference's figure.
Verdict TestElementSources::density(int n, const QString &item) const
{
    const Span boiling = span(figure(n, 9));
    const Span mass = span(figure(n, 3));
    if (!boiling.ok || boiling.middle() > RoomTemperature || !mass.ok)
        return compareNumber(n, 10, item);
    const Number stored = number(item);
    if (!stored.ok)
        return {Kind::Malformed, item, {}, u"not a number"_s};
    const double ideal = mass.middle() * atomsPerMolecule(n) / MolarVolume;
    const QString reference = QString::number(ideal, 'f', 7);
    const double allowed = stored.half + ideal * sources::GasDensityAllowance;
    return {std::abs(stored.value - ideal) <= allowed ? Kind::Agrees : Kind::Differs, item, reference,
            u"%1, ideal gas %2 ± %3"_s.arg(item, reference, QString::number(allowed, 'g', 2))};
}

QList<Verdict> TestElementSources::verdicts(int n, int f) const
{
    const QString text = shown(n, f);
    const QString trimmed = text.trimmed();
    const QString reference = figure(n, f);
    if (isPlaceholder(trimmed))
        return {{reference.isEmpty() ? Kind::Missing : Kind::MissingWithFigure, trimmed, reference, {}}};
    switch (f) {
    case 1:
        if (trimmed == u"αρχαιότητα"_s)
            return {{reference.isEmpty()   ? Kind::NoFigure
                     : reference == u"0"_s ? Kind::Agrees
                                           : Kind::Differs,
                     trimmed, reference, u"reference year "_s + reference}};
        if (!QRegularExpression(u"^\\d{4}$"_s).match(trimmed).hasMatch())
            return {{Kind::Malformed, trimmed, reference, u"not a year"_s}};
        return {{reference.isEmpty()    ? Kind::NoFigure
                 : reference == trimmed ? Kind::Agrees
                                        : Kind::Differs,
                 trimmed, reference, u"reference year "_s + reference}};
    case 2:
        return {state(n, trimmed)};
    case 3:
        return {compareNumber(n, f, trimmed)};
    case 4:
        return {{trimmed == QString::number(n) ? Kind::Agrees : Kind::Differs, trimmed, QString::number(n),
                 u"not the row's number"_s}};
    case 5:
        return {isotopes(n, trimmed)};
    case 6:
    case 7: {
        const QString simple = trimmed.split(u' ', Qt::SkipEmptyParts).join(u' ');
        const QMap<QString, int> expected = occupation(figure(n, 7));
        if (f == 7 && occupation(simple).isEmpty())
            return {{Kind::Malformed, simple, reference, u"not a configuration"_s}};
        if (expected.isEmpty())
            return {{Kind::NoFigure, simple, {}, {}}};
        if (f == 6)
            return {{simple == shells(expected) ? Kind::Agrees : Kind::Differs, simple, shells(expected),
                     u"reference shells "_s + shells(expected)}};
        return {{occupation(simple) == expected ? Kind::Agrees : Kind::Differs, simple, reference,
                 u"reference configuration "_s + reference}};
    }
    case 8:
    case 9: {
        static const QRegularExpression rule(
            u"^(-?\\d+(?:\\.\\d+)?)(?: έως (-?\\d+(?:\\.\\d+)?))?(?: \\((?:\\d+ atm| ?Εξάχνωση)\\))?(?: ,)?$"_s);
        const QRegularExpressionMatch m = rule.match(trimmed);
        if (!m.hasMatch())
            return {{Kind::Malformed, trimmed, reference, u"not a temperature"_s}};
        if (m.captured(2).isEmpty())
            return {compareNumber(n, f, m.captured(1))};
        if (reference.isEmpty())
            return {{Kind::NoFigure, trimmed, {}, {}}};
        const Number low = number(m.captured(1));
        const Number high = number(m.captured(2));
        const double celsius = span(reference).middle() + KelvinToCelsius;
        const bool holds = celsius >= low.value - low.half && celsius <= high.value + high.half;
        return {{holds ? Kind::RangeHolds : Kind::Differs, trimmed, reference,
                 u"reference %1 °C outside the range"_s.arg(format(celsius))}};
    }
    case 10: {
        // Carbon gives one density per form, each figure before its form's name.
        QList<Verdict> all;
        for (const QString &part : trimmed.split(u',')) {
            const QString value = part.trimmed().section(u' ', 0, 0);
            all.append(density(n, value));
        }
        return all;
    }
    case 14: {
        QList<Verdict> all;
        const QStringList parts = trimmed.split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < parts.size(); ++i) {
            const QString value = parts[i].trimmed();
            if (i < 3)
                all.append(compareFigure(n, f, value, figure(n, f, i + 1)));
            else
                all.append({Kind::Malformed, value, {}, u"more than three ionization energies"_s});
        }
        return all;
    }
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 18:
    case 20:
        return {compareNumber(n, f, trimmed)};
    case 17:
        return {compareConductivity(trimmed, figure(n, f))};
    case 19:
        return {compareOxidation(n, trimmed)};
    default: // 21, the electron affinity
        if (trimmed == u"<0"_s) {
            const Span affinity = reference == u"0"_s ? Span{true, 0, 0, false, false} : span(reference);
            if (!affinity.ok)
                return {{Kind::NoFigure, trimmed, {}, {}}};
            return {{affinity.low <= 0 ? Kind::BoundHolds : Kind::Differs, trimmed, reference,
                     u"reference %1 eV is a bound anion"_s.arg(reference)}};
        }
        return {compareNumber(n, f, trimmed)};
    }
}

void TestElementSources::values_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f)
            QTest::newRow(qPrintable(cellName(n, f))) << n << f;
}

// A value that differs is listed with its figure and the reference's; a listed one still differs as listed.
void TestElementSources::values()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QList<const sources::Difference *> listed;
    for (const sources::Difference &d : sources::Differences)
        if (d.row == n && qs(d.field) == fieldName(f))
            listed.append(&d);
    for (const Verdict &v : verdicts(n, f)) {
        const QString where = u"%1: \"%2\""_s.arg(cellName(n, f), v.item);
        QVERIFY2(v.kind != Kind::Malformed, qPrintable(where + u" "_s + v.detail));
        if (v.kind != Kind::Differs)
            continue;
        const auto it = std::ranges::find_if(listed, [&](const sources::Difference *d) {
            return qs(d->stored) == v.item && qs(d->reference) == v.reference;
        });
        QVERIFY2(it != listed.end(),
                 qPrintable(where + u" differs from its reference and is not listed: "_s + v.detail));
        listed.erase(it);
    }
    for (const sources::Difference *d : listed)
        QFAIL(qPrintable(u"%1: listed difference no longer holds: \"%2\" against %3"_s.arg(
            cellName(n, f), qs(d->stored), qs(d->reference))));
}

void TestElementSources::kindCounts_data()
{
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    const Kind kinds[] = {Kind::Agrees, Kind::Differs, Kind::Missing};
    // Per field, values that agree, that differ, and placeholders without a figure.
    const int counts[FieldCount][3] = {
        {100, 11, 2}, {103, 0, 2},  {89, 17, 2},  {116, 0, 2},  {114, 2, 2},  {102, 3, 2},  {102, 3, 2},
        {34, 61, 15}, {36, 57, 20}, {64, 27, 22}, {1, 81, 32},  {10, 15, 32}, {69, 17, 25}, {103, 152, 14},
        {91, 0, 20},  {80, 3, 25},  {19, 44, 38}, {65, 30, 13}, {96, 1, 17},  {31, 39, 31}, {48, 26, 32},
    };
    for (int f = 1; f <= FieldCount; ++f)
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%s %s", RecordMembers[f].name.data(), qPrintable(KindNames.value(kinds[k])))
                << f << int(kinds[k]) << counts[f - 1][k];
}

// How many values of each field each kind holds, as counted when the list of differences was last reviewed.
void TestElementSources::kindCounts()
{
    QFETCH(int, f);
    QFETCH(int, kind);
    QFETCH(int, count);
    QStringList cells;
    for (int n = 1; n <= ElementCount; ++n)
        for (const Verdict &v : verdicts(n, f))
            if (int(v.kind) == kind)
                cells.append(symbol(n));
    QVERIFY2(
        cells.size() == count,
        qPrintable(u"%1 values where the review counted %2: %3"_s.arg(cells.size()).arg(count).arg(cells.join(u' '))));
}

void TestElementSources::namedCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cells");
    const auto cells = [](const char *symbols, const char *field) {
        QStringList named;
        for (const QString &symbol : QString::fromLatin1(symbols).split(u' '))
            named.append(symbol + u' ' + QLatin1StringView(field));
        return named;
    };
    // The atomic weights IUPAC gives as an interval; the densities the handbook gives as one (graphite's among them).
    QTest::newRow("inside interval") << int(Kind::InsideInterval)
                                     << cells("H Li B C N O Si S Cl Tl", "AtomicMass") + cells("C Cr Mn", "Density");
    QTest::newRow("range holds reference") << int(Kind::RangeHolds) << QStringList{u"V MeltingPoint"_s};
    // "<0" where the reference finds no bound anion (0); calcium, strontium and barium are listed differences.
    QTest::newRow("bound holds reference")
        << int(Kind::BoundHolds) << cells("He Be Ne Mg Ar Mn Zn Kr Cd Xe Hg Rn", "ElectronAffinity");
    QTest::newRow("placeholder, reference has a figure")
        << int(Kind::MissingWithFigure)
        << cells("Bk Cf Es Fm Md No Lr", "MeltingPoint") + cells("Pa Cm Bk Cf", "BoilingPoint") +
               cells("Kr Xe Cf", "Electronegativity") + cells("Lr Rf", "IonizationPotentials") +
               cells("Hs Uut Uuq Uuh Uuo", "DiscoveryYear") + cells("Rn", "CovalentRadius") + cells("Bk", "Density") +
               cells("Ra", "ElectricalConductivity") + cells("S", "VaporizationEnthalpy") +
               cells("C As Po Ra Ac Es", "FusionEnthalpy") + cells("Ac", "SpecificHeat");
    const char *predicted = "Sg Bh Hs Mt Uun Uuu Uub Uut Uuq Uuh Uuo";
    QTest::newRow("no reference figure")
        << int(Kind::NoFigure)
        << cells("Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Po At U", "CovalentRadius") +
               cells("Pm Eu Tb Yb", "Electronegativity") + cells("Po", "BoilingPoint") +
               cells("Rf Db", "PhysicalState") + cells(predicted, "PhysicalState") +
               cells(predicted, "ShellDistribution") + cells(predicted, "SubshellConfiguration") +
               cells("La Ce Ho At", "AtomicRadius") + cells("Ac Fr Ra", "Density") +
               // no plain figure of resistivity: "about", "high", a bound or none
               cells("B C Si P S Sc Ti Ga Ge Se Y Tc Te I Fr Am", "ElectricalConductivity") +
               cells("Fr At Cf Es Fm Md No Lr Rf Db", "ThermalConductivity") +
               cells("Kr Xe Rn Rf", "OxidationNumbers") +
               // the handbook's enthalpies of vaporization, as the data set holds them, cover the gases, the volatile
               // elements and a few metals; its heat capacities give grey tin's, not white tin's, and none of the
               // reference state for the rest
               cells("Li Be C Na Mg Si K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn As Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag In Sn Sb "
                     "Cs La Ce Pr Nd Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Tl Rn Th U Pu",
                     "VaporizationEnthalpy") +
               cells("Rn", "FusionEnthalpy") + cells("Tc Sn Pm Po Ra Pa Np Pu Am", "SpecificHeat");
}

// The kinds that few values fall into, cell by cell.
void TestElementSources::namedCells()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cells);
    cells.sort();
    QStringList found;
    for (int n = 1; n <= ElementCount; ++n)
        for (int f = 1; f <= FieldCount; ++f)
            for (const Verdict &v : verdicts(n, f))
                if (int(v.kind) == kind)
                    found.append(cellName(n, f));
    found.sort();
    QCOMPARE(found, cells);
}

// Listed once each, in table order, each under a known field with its reason explained.
void TestElementSources::listedDifferences()
{
    const sources::Difference *previous = nullptr;
    for (const sources::Difference &d : sources::Differences) {
        const QString name = u"%1 %2 \"%3\""_s.arg(d.row).arg(qs(d.field), qs(d.stored));
        QVERIFY2(d.row >= 1 && d.row <= ElementCount && fieldNumber(qs(d.field)) > 0, qPrintable(name));
        QVERIFY2(!d.note.empty(), qPrintable(name + u" gives no note"_s));
        if (previous)
            QVERIFY2(std::pair(previous->row, fieldNumber(qs(previous->field))) <
                             std::pair(d.row, fieldNumber(qs(d.field))) ||
                         (previous->row == d.row && previous->field == d.field && previous->stored != d.stored),
                     qPrintable(name + u" out of order"_s));
        previous = &d;
    }
}

void TestElementSources::fieldReferences_data()
{
    QTest::addColumn<int>("f");
    for (int f = 1; f <= FieldCount; ++f)
        QTest::newRow(RecordMembers[f].name.data()) << f;
}

// Each field names the source its values are compared with, and that source gives figures.
void TestElementSources::fieldReferences()
{
    QFETCH(int, f);
    const sources::FieldSource &field = sources::FieldSources[f - 1];
    QCOMPARE(qs(field.field), fieldName(f));
    QStringList named;
    for (const sources::Source &s : sources::Sources)
        if (names(field.reference, qs(s.key)))
            named.append(qs(s.key));
    if (f == 4) // the atomic number is the row's own
        return;
    QVERIFY2(!named.isEmpty(), qPrintable(fieldName(f) + u": its reference names no source"_s));
    for (const QString &key : named) {
        const bool gives = m_keys.contains(key);
        QVERIFY2(gives, qPrintable(fieldName(f) + u": no figure of "_s + key + u" in element_reference.tsv"_s));
    }
}

void TestElementSources::tracedDifferences_data()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const sources::Difference &d : sources::Differences) {
        const bool traced = d.reason == sources::Reason::OlderEdition ||
                            d.reason == sources::Reason::OtherMeasurement || !d.follows.empty();
        if (traced)
            QTest::addRow("%s %s", qPrintable(cellName(d.row, fieldNumber(qs(d.field)))), d.stored.data()) << index;
        ++index;
    }
}

// An older edition or other measurement names the source that gives the table's figure, and that source's figure
// agrees with the table's value; or it says that no source at hand does, and none of element_reference.tsv does.
void TestElementSources::tracedDifferences()
{
    QFETCH(int, index);
    const sources::Difference &d = sources::Differences[index];
    const int f = fieldNumber(qs(d.field));
    const QString stored = qs(d.stored);
    const auto agrees = [&](const QString &figure) {
        const Kind kind =
            f == 17 ? compareConductivity(stored, figure).kind : compareFigure(d.row, f, stored, figure).kind;
        return kind == Kind::Agrees || kind == Kind::InsideInterval;
    };
    if (!d.follows.empty()) {
        const QString figure = m_witnesses.value(cellName(d.row, f) + u' ' + qs(d.follows));
        QVERIFY2(!figure.isEmpty(), qPrintable(u"element_reference.tsv holds no figure of "_s + qs(d.follows)));
        QVERIFY2(agrees(figure), qPrintable(u"%1 gives %2, not the table's %3"_s.arg(qs(d.follows), figure, stored)));
        return;
    }
    for (const sources::Source &s : sources::Sources) {
        const QString figure = m_witnesses.value(cellName(d.row, f) + u' ' + qs(s.key));
        QVERIFY2(figure.isEmpty() || !agrees(figure),
                 qPrintable(u"%1 gives %2, the table's figure: name it"_s.arg(qs(s.key), figure)));
    }
    QVERIFY2(d.note.find(sources::NoSourceFound) != std::string_view::npos,
             qPrintable(u"names no source for the table's figure, nor says that none is at hand"_s));
}

// An estimate is a value, not a placeholder.
void TestElementSources::estimates()
{
    for (const sources::Estimate &e : sources::Estimates) {
        const int f = fieldNumber(qs(e.field));
        QVERIFY2(e.row >= 1 && e.row <= ElementCount && f > 0, qPrintable(qs(e.field)));
        QVERIFY2(!isPlaceholder(shown(e.row, f).trimmed()), qPrintable(cellName(e.row, f) + u" holds no value"_s));
    }
}

// docs/DATA.md shows the same differences as the list: "| Ag | BoilingPoint | `2162` | `2436` | ... |".
void TestElementSources::documented()
{
    QFile file(QStringLiteral(DATA_DOC_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    static const QRegularExpression row(u"^\\| (\\w+) \\| (\\w+) \\| `([^`]*)` \\| `([^`]*)` \\| ([a-z ]+) \\|"_s,
                                        QRegularExpression::MultilineOption);
    QStringList inDocument;
    for (const QRegularExpressionMatch &m : row.globalMatch(QString::fromUtf8(file.readAll())))
        inDocument.append(m.captured(1) + u' ' + m.captured(2) + u" `"_s + m.captured(3) + u"` `"_s + m.captured(4) +
                          u"` "_s + m.captured(5));
    QStringList listed;
    for (const sources::Difference &d : sources::Differences)
        listed.append(symbol(d.row) + u' ' + qs(d.field) + u" `"_s + qs(d.stored) + u"` `"_s + qs(d.reference) +
                      u"` "_s + qs(sources::reasonName(d.reason)));
    for (const QString &difference : listed)
        QVERIFY2(inDocument.contains(difference), qPrintable(u"docs/DATA.md does not list "_s + difference));
    for (const QString &difference : inDocument)
        QVERIFY2(listed.contains(difference), qPrintable(u"element_sources.h does not list "_s + difference));
    QCOMPARE(inDocument, listed);
}

void TestElementSources::summary_data()
{
    QTest::addColumn<QString>("field");
    for (int f = 1; f <= FieldCount; ++f)
        QTest::newRow(RecordMembers[f].name.data()) << fieldName(f);
    QTest::newRow("all") << u"all"_s;
}

// docs/DATA.md counts the differences by field and by reason: "| `Density` | 3 | 10 | 0 | ... | 13 |".
void TestElementSources::summary()
{
    QFETCH(QString, field);
    QFile file(QStringLiteral(DATA_DOC_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QRegularExpression row(u"^\\| `?"_s + QRegularExpression::escape(field) + u"`? \\|((?: \\d+ \\|)+)$"_s,
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = row.match(QString::fromUtf8(file.readAll()));
    QVERIFY2(m.hasMatch(), qPrintable(u"docs/DATA.md counts no differences for "_s + field));
    const QStringList shown = m.captured(1).split(u'|', Qt::SkipEmptyParts);
    QCOMPARE(shown.size(), qsizetype(sources::ReasonNames.size() + 1));
    int all = 0;
    for (std::size_t r = 0; r < sources::ReasonNames.size(); ++r) {
        const int count = int(std::ranges::count_if(sources::Differences, [&](const sources::Difference &d) {
            return std::size_t(d.reason) == r && (field == u"all"_s || qs(d.field) == field);
        }));
        all += count;
        QVERIFY2(shown[qsizetype(r)].trimmed().toInt() == count,
                 qPrintable(u"docs/DATA.md counts %1 %2 differences of %3, the list %4"_s
                                .arg(shown[qsizetype(r)].trimmed(), qs(sources::ReasonNames[r]), field)
                                .arg(count)));
    }
    QCOMPARE(shown.last().trimmed().toInt(), all);
}

QTEST_GUILESS_MAIN(TestElementSources)
#include "tst_element_sources.moc"
