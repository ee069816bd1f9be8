// The element table's shape, titles, telling rows, undiscovered places and stored superscript codes.
#include "element_table.h"
#include "superscript.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <iconv.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString qs(std::u16string_view text)
{
    return QStringView(text).toString();
}

// The rows given in full, title first, superscripts written as the Unicode characters they show.
struct TellingRow {
    int number;
    std::array<std::u16string_view, FieldCount + 1> texts;
};

const TellingRow TellingRows[] = {
    {1, {u" Υδρογόνο   (H)", u"1776", u" Αέριο", u" 1.0079", u"1", u" 1 ,(2)", u" K:1", u"1s¹", u" -259.14", u" -252.87", u" 0.0000889", u" 0.79", u" 0.44936", u" 0.05868", u"13.598 ", u" 2.2", u" 14.304", u" -", u"0.001815", u" +1 ,-1", u" 0.32", u" 72.8"}},
    {2, {u" Ήλιο   (He)", u"1895", u" Αέριο ", u" 4.0026", u" 2", u" 4 ,(3)", u" K:2", u"1s²", u" -272 (26 atm)", u" -268.6 ", u" 0.0001787", u" 0.49", u" 0.0845", u" - ", u"24.587 , 54.416 ", u"-", u" 5.193", u" -", u" 0.00152", u"-", u" 0.93", u" <0"}},
    {6, {u" Άνθρακας   (C)", u" αρχαιότητα ", u"Στερεό ", u" 12.011", u"6", u" 12, ( 13 ,14*)", u" K:2,L:4", u"1s² 2s² 2p²", u" 3500 (Εξάχνωση)", u" 4827 ", u"2.62 ,2.25 (γραφίτης) ,3.51 (διαμάντι)", u" 0.91", u" 355.8", u" - ", u" 11.260 , 24.383 , 47.887 ", u" 2.55", u"0.71", u" 610", u"1.29", u"-4 έως +4 ", u" 0.77", u" 153.9"}},
    {14, {u" Πυρίτιο   (Si)", u" 1832", u"Στερεό ", u" 28.0855", u" 14", u" 28 ,(29,30)", u" K:2,L:8,M:4", u"Ne  3s² 3p²", u" 1410", u" 2355", u" 2.33", u" 1.46", u" 384.22", u" 50.55", u" 8.151 , 16.345 , 33.492", u" 1.9", u" 0.71", u" 2.5*10⁻⁶", u" 1.48", u" -4,+2,+4", u" 1.11", u" 133.6"}},
    {24, {u" Χρώμιο    (Cr)", u" 1797", u"Στερεό ", u" 51.996", u" 24", u"52,(53,50,54 ) ", u" K:2,L:8,M:13,N:1", u" Ar  3d⁵ 4s¹", u" 1857", u" 2672", u" 7.19", u" 1.85", u" 344.3", u" 16.9", u" 6.766 , 16.5 , 30.96 ", u" 1.66", u" 0.45", u"77.4*10³", u" 0.937", u" +2,+3,+6", u" 1.18", u" 64.3"}},
    {43, {u" Τεχνήτιο    (Tc)", u" 1937", u"Στερεό ", u" 98.9062", u" 43", u" Φυσικά Ραδιοϊσότοπα πχ:99", u" K:2,L:8,M:18,N:13,O:2", u" Kr  4d⁵ 5s² ", u" 2200", u" 4877", u" 11.5", u" 1.95", u" 660", u" 24", u" 7.28 , 15.26 , 29.54 ", u" 1.9", u" 0.21", u" 67*10³", u" 0.506", u" +3,+4,+5,+6,+7", u" 1.27", u" 53"}},
    {64, {u" Γαδολίνιο    (Gd)", u" 1880", u"Στερεό ", u" 157.25", u" 64", u" 158,160,156,157,155,(154,152)", u" K:2,L:8,M:18,N:25,O:9,P:2", u" Xe 4f⁷ 5d¹ 6s²", u" 1311", u" 3233", u" 7.895", u" 2.54", u" 359.4", u" 10.05", u" 6.15 , 12.095 , 20.635", u" 1.2", u" 0.23", u" 7.36*10³", u" 0.106", u" +3", u" 1.61", u" 50"}},
    {92, {u" Ουράνιο    (U)", u" 1789", u"Στερεό ", u" 238.029", u" 92", u"238,(235,234)", u" K:2,L:8,M:18,N:32,O:21,P:9,Q:2", u" Rn 5f³ 6d¹ 7s²", u" 1132", u" 3818", u" 18.9", u" -", u" 477", u" 8.52", u" 6.05", u" 1.38", u" 0.12", u" 38*10³", u" 0.276", u"+3,+4,+5,+6 ", u" 1.42", u" "}},
    {101, {u" Μεντελέβιο    (Md)", u" 1955", u"Στερεό ", u" 258", u" 101", u"τεχνητό ραδιενεργό", u" K:2,L:8,M:18,N:32,O:31,P:8,Q:2", u" Rn 5f¹³ 7s²", u"", u"", u"", u"", u"", u"", u" 6.58", u" 1.3", u"", u"-", u" 0.1", u" +2,+3,", u"", u""}},
    {118, {u" Ununoctium    (Uuo)", u" ", u"Στερεό ", u" 293", u"118", u"τεχνητό ραδιενεργό", u" K:2,L:8,M:18,N:32,O:32,P:18,Q:8", u" Rn 5f¹⁴ 6d¹⁰ 7s² 7p⁶", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
};

// The blank run between name and symbol in the title, by row; four blanks elsewhere.
int titleBlankRun(int n)
{
    static const QSet<int> three = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                    19, 21, 25, 26, 28, 30, 32, 33, 38, 40, 46, 56, 91};
    if (three.contains(n))
        return 3;
    if (n == 71 || n == 93)
        return 2;
    if (n == 49)
        return 5;
    return 4;
}

// The character code page 1253 assigns to a byte, or 0 where it assigns none.
char16_t decodeCp1253(char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1253");
    Q_ASSERT(cd != iconv_t(-1));
    char in[1] = {byte};
    char16_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    return ok ? out[0] : u'\0';
}

bool isUndiscovered(int n)
{
    return n == 115 || n == 117;
}

} // namespace

class TestElementTable : public QObject {
    Q_OBJECT

private slots:
    void titles_data();
    void titles();
    void tellingRows_data();
    void tellingRows();
    void undiscoveredRows_data();
    void undiscoveredRows();
    void superscriptCodes_data();
    void superscriptCodes();
    void storedCodeSequences_data();
    void storedCodeSequences();
};

void TestElementTable::titles_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= ElementCount; ++n)
        QTest::addRow("row %d", n) << n;
}

void TestElementTable::titles()
{
    QFETCH(int, n);
    const QString title = qs(element(n).WindowTitle);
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

void TestElementTable::tellingRows_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("expected");
    for (const TellingRow &row : TellingRows)
        for (int f = 0; f <= FieldCount; ++f)
            QTest::addRow("row %d %s", row.number, RecordMembers[f].name.data()) << row.number << f << qs(row.texts[f]);
}

void TestElementTable::tellingRows()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, expected);
    const std::u16string_view stored = field(element(n), f);
    QVERIFY(std::ranges::none_of(stored, superscript::isUnicodeSuperscript));
    QCOMPARE(qs(superscript::toUnicodeSuperscripts(stored)), expected);
}

void TestElementTable::undiscoveredRows_data()
{
    QTest::addColumn<int>("n");
    QTest::addRow("115") << 115;
    QTest::addRow("117") << 117;
}

void TestElementTable::undiscoveredRows()
{
    QFETCH(int, n);
    const ElementRecord &r = element(n);
    for (int f = 1; f <= FieldCount; ++f) {
        const bool blank = f == 1 || f == 2 || f == 3 || f == 6;
        QCOMPARE(qs(field(r, f)), blank ? u" "_s : QString());
    }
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
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("stored");
    QTest::addRow("chromium 7") << 24 << 7 << u" Ar  3d\u203A 4s\u2014"_s;
    QTest::addRow("silicon 17") << 14 << 17 << u" 2.5*10\u008E\u009C"_s;
    QTest::addRow("uranium 7") << 92 << 7 << u" Rn 5f\u2122 6d\u2014 7s\u0098"_s;
    QTest::addRow("element 118 7") << 118 << 7 << u" Rn 5f\u2014\u009A 6d\u2014\u2013 7s\u0098 7p\u009C"_s;
    QTest::addRow("chromium 17") << 24 << 17 << u"77.4*10\u2122"_s;
    QTest::addRow("mendelevium 17 dash") << 101 << 17 << u"-"_s;
}

void TestElementTable::storedCodeSequences()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, stored);
    QCOMPARE(qs(field(element(n), f)), stored);
}

QTEST_GUILESS_MAIN(TestElementTable)
#include "tst_element_table.moc"
