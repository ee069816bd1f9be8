// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Breaking at blanks and drawing with every blank counted.
#include "common/blank_text.h"
#include "common/design.h"
#include "common/design_label.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first and the last column that hold a pixel darker than the background; both -1 without ink.
std::pair<int, int> inkColumns(const QImage &image)
{
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                columns = {columns.first < 0 ? x : columns.first, x};
                break;
            }
        }
    }
    return columns;
}

QImage rendered(const QString &text, const TwipRect &rect, Qt::Alignment alignment)
{
    const LabelDesign design{u"probe", u"", rect, {"Arial", 12}, DesignColour::fixed(255, 255, 255), alignment};
    DesignLabel label(design, nullptr);
    label.setText(text);
    return label.grab().toImage();
}

} // namespace

class TestBlankText : public QObject {
    Q_OBJECT

private slots:
    void breaks_data();
    void breaks();
    void blanksCountWhenCentring_data();
    void blanksCountWhenCentring();
    void cutAtHeight();
};

void TestBlankText::breaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf"); // the label is exactly as wide as this text
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("fits on one line") << u" IA 1"_s << u" IA 1"_s << QStringList{u" IA 1"_s};
    QTest::addRow("name over number") << u" IA 1"_s << u" IA"_s << QStringList{u" IA"_s, u"1"_s};
    QTest::addRow("no leading blank") << u"VIII 18"_s << u"VIII"_s << QStringList{u"VIII"_s, u"18"_s};
    QTest::addRow("blank run inside a line kept") << u"a  b c"_s << u"a  b"_s << QStringList{u"a  b"_s, u"c"_s};
    QTest::addRow("blank run at the break dropped") << u"ab   cd"_s << u"ab"_s << QStringList{u"ab"_s, u"cd"_s};
    QTest::addRow("trailing blank kept") << u"Επαμφοτερίζοντα "_s << u"Επαμφοτερίζοντα "_s
                                         << QStringList{u"Επαμφοτερίζοντα "_s};
    QTest::addRow("word wider than the width stands alone")
        << u"110 Ununnilium"_s << u"110"_s << QStringList{u"110"_s, u"Ununnilium"_s};
    QTest::addRow("no break inside a word") << u"(1/Ω*cm)"_s << u"(1/"_s << QStringList{u"(1/Ω*cm)"_s};
    QTest::addRow("empty") << QString() << u"x"_s << QStringList{QString()};
}

void TestBlankText::breaks()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, lines);
    const QFontMetricsF metrics(toFont({"Arial", 12}));
    QStringList broken;
    for (const BrokenLine &line : breakAtBlanks(text, metrics, metrics.horizontalAdvance(widthOf))) {
        broken.append(line.text);
        QCOMPARE(line.advance, metrics.horizontalAdvance(line.text));
    }
    QCOMPARE(broken, lines);
}

// A leading blank moves centred text right, a trailing one left; both by the blank's half width.
void TestBlankText::blanksCountWhenCentring_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shift"); // sign of the shift against the text without blanks
    QTest::addRow("leading blank") << u" 1791"_s << 1;
    QTest::addRow("trailing blank") << u"1791 "_s << -1;
    QTest::addRow("both") << u" 1791 "_s << 0;
}

void TestBlankText::blanksCountWhenCentring()
{
    QFETCH(QString, text);
    QFETCH(int, shift);
    const TwipRect rect{0, 0, 4572, 252};
    const QImage plain = rendered(u"1791"_s, rect, Qt::AlignHCenter);
    const QImage blanked = rendered(text, rect, Qt::AlignHCenter);
    const auto [plainFirst, plainLast] = inkColumns(plain);
    const auto [blankedFirst, blankedLast] = inkColumns(blanked);
    const int moved = blankedFirst - plainFirst;
    // Glyphs are placed at fractional positions, so the two edges may move by a pixel more or less.
    QVERIFY(qAbs(blankedLast - plainLast - moved) <= 1);
    if (shift == 0)
        QVERIFY(qAbs(moved) <= 1);
    else
        QVERIFY2(moved * shift >= 2, qPrintable(QString::number(moved)));
}

// Only what fits in the label's height shows: a second line below a one-line label leaves no ink.
void TestBlankText::cutAtHeight()
{
    const TwipRect oneLine{0, 0, 1500, 372};
    const TwipRect twoLines{0, 0, 1500, 900};
    const QString text = u"ΠΕΡΙΟΔΙΚΟΣ ΠΙΝΑΚΑΣ"_s;
    const QImage cut = rendered(text, oneLine, Qt::AlignLeft);
    const QImage whole = rendered(text, twoLines, Qt::AlignLeft);
    QCOMPARE(whole.copy(cut.rect()), cut);
    bool inkBelow = false;
    for (int y = cut.height(); y < whole.height() && !inkBelow; ++y)
        for (int x = 0; x < whole.width() && !inkBelow; ++x)
            inkBelow = qGray(whole.pixel(x, y)) < 128;
    QVERIFY(inkBelow);
}

QTEST_MAIN(TestBlankText)
#include "tst_blank_text.moc"
