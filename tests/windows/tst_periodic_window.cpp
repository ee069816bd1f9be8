// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periodic-table window's element buttons: places, captions, tooltips, colours, fonts, focus order, and the
// click that opens an element.
#include "common/design.h"
#include "data/element_table.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where element n stands: the group whose column it takes, and the period (8 and 9 for the separate rows).
struct Cell {
    int group;
    int period;
};

// Finds the period by walking periodStart until the next period's first number exceeds n, with 119
// ending the search. Groups 1 and 2 take the period's first two elements, and the rest count back
// from group 18. For 26: the period is 4 (19 ≤ 26 < 37), k is 7, last is 36, so the group is 18 −
// 10 = 8. Element 2 is set apart first because this count would put it in group 2.
Cell cellOf(int n)
{
    if (n == 1)
        return {1, 1};
    if (n == 2)
        return {18, 1};
    // The separate rows fill groups 4 to 17, so 57 lands in group 4 and 70 in group 17.
    if (n >= 57 && n <= 70)
        return {4 + n - 57, 8};
    if (n >= 89 && n <= 102)
        return {4 + n - 89, 9};
    const int periodStart[] = {1, 3, 11, 19, 37, 55, 87, 119};
    int period = 1;
    while (n >= periodStart[period])
        ++period;
    const int k = n - periodStart[period - 1];
    if (k < 2)
        return {k + 1, period};
    // The p-block ends every period in group 18; period 6 and 7 skip their separate rows.
    const int last = periodStart[period] - 1;
    return {18 - (last - n), period};
}

// Groups 1 and 2 sit at 240 and 720, and group 3 starts at 1320, 120 twips past the 480 pitch. For
// example, group 18 is at 1320 + 480 × 15 = 8520.
int leftTwips(int group)
{
    return group <= 2 ? 240 + 480 * (group - 1) : 1320 + 480 * (group - 3);
}

// Periods stand 600 twips apart, so period 7 is at 4200. Row 8 is at 4920, leaving 120 extra, and
// row 9 follows 720 lower.
int topTwips(int period)
{
    return period <= 7 ? 600 * period : period == 8 ? 4920 : 5640;
}

// The symbol and the name a row's title carries.
std::pair<QString, QString> symbolAndName(int n)
{
    // Matches a leading blank, the name ending on a non-blank, blanks, the symbol in parentheses
    // and an optional trailing blank. " Υδρογόνο   (H)" gives {"H", "Υδρογόνο"}: the symbol comes
    // first in the pair. A title that does not match yields two empty strings.
    static const QRegularExpression title(u"^ (.*\\S) +\\((\\w+)\\) ?$"_s);
    const QRegularExpressionMatch m = title.match(qs(element(n).WindowTitle));
    return {m.captured(2), m.captured(1)};
}

QString expectedCaption(int n)
{
    if (isUndiscovered(n))
        return {};
    const QString symbol = symbolAndName(n).first;
    // Numbers up to 9 get a leading blank and are padded so the symbol ends aligned: " 1  H" for a
    // one-letter symbol, one blank fewer for two letters.
    if (n <= 9)
        return u" %1%2%3"_s.arg(n).arg(symbol.size() == 1 ? u"  "_s : u" "_s, symbol);
    // These three keep a leading blank and 53 gets two blanks. Every other number takes no leading
    // blank: "26 " followed by the symbol.
    if (n == 45 || n == 49 || n == 77)
        return u" %1 %2"_s.arg(n).arg(symbol);
    if (n == 53)
        return u" 53  I"_s;
    return u"%1 %2"_s.arg(n).arg(symbol);
}

QString expectedToolTip(int n)
{
    if (isUndiscovered(n))
        return {};
    const QString name = symbolAndName(n).second;
    // The tooltip padding varies by element: bare for these numbers, two trailing blanks for 9,
    // only a leading blank for the four below, and a blank on each side otherwise.
    if ((n >= 62 && n <= 76) || n == 116 || n == 118)
        return name;
    if (n == 9)
        return u" "_s + name + u"  "_s;
    if (n == 93 || n == 100 || n == 102 || n == 109)
        return u" "_s + name;
    return u" "_s + name + u" "_s;
}

QColor expectedColour(int n)
{
    const QList<int> nonmetals = {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 86, 118};
    const QList<int> metalloids = {5, 14, 32, 33, 51, 52, 84, 85, 116};
    // Undiscovered is tested before either list, so it decides the colour even for numbers that
    // both lists contain.
    if (isUndiscovered(n))
        return QColor(0, 255, 0);
    if (nonmetals.contains(n))
        return QColor(255, 255, 0);
    if (metalloids.contains(n))
        return QColor(192, 255, 255);
    return QColor(255, 0, 255);
}

} // namespace

class TestPeriodicWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buttons_data();
    void buttons();
    void faceFilledWithCategoryColour_data();
    void faceFilledWithCategoryColour();
    void tabOrderWraps();
    void clickOpensElement_data();
    void clickOpensElement();
    void keyboardOpensFocusedElement_data();
    void keyboardOpensFocusedElement();
    void secondClickRewritesSameWindow();

private:
    // One window serves every test function; it is made once in initTestCase, so focus and other
    // state carry from one test to the next.
    std::unique_ptr<Form1> m_window;
};

void TestPeriodicWindow::initTestCase()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPeriodicWindow::cleanup()
{
    // This runs after every test function and data row, so each click test starts after
    // unloadDetailWindow.
    unloadDetailWindow();
}

void TestPeriodicWindow::buttons_data()
{
    addElementButtonRows();
}

void TestPeriodicWindow::buttons()
{
    QFETCH(int, n);
    auto *button = m_window->findChild<ElementButton *>(u"Command%1"_s.arg(n));
    QVERIFY(button);
    QCOMPARE(button->atomicNumber(), n);
    const Cell cell = cellOf(n);
    // Buttons are 492 × 612 twips against a pitch of 480 × 600, so each overlaps its right and
    // lower neighbours by 12 twips.
    QCOMPARE(button->geometry(),
             QRect(toPixels(leftTwips(cell.group)), toPixels(topTwips(cell.period)), toPixels(492), toPixels(612)));
    QCOMPARE(button->text(), expectedCaption(n));
    QCOMPARE(button->toolTip(), expectedToolTip(n));
    QCOMPARE(button->backColour(), expectedColour(n));
    // The separate rows use 10.5 pt and are never bold. Numbers 1, 3, 4, 11 and 12 are 9.75 pt
    // regular, and all others are 9.75 pt bold.
    const bool separateRows = (n >= 57 && n <= 70) || (n >= 89 && n <= 102);
    const bool regular = n == 1 || n == 3 || n == 4 || n == 11 || n == 12;
    QCOMPARE(QFontInfo(button->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(button->font().pointSizeF(), separateRows ? 10.5 : 9.75);
    QCOMPARE(button->font().bold(), !separateRows && !regular);
    QCOMPARE(button->font().italic() || button->font().underline() || button->font().strikeOut(), false);
}

// What shows on screen: the face, inside its edge, in the category's colour.
void TestPeriodicWindow::faceFilledWithCategoryColour_data()
{
    addElementButtonRows();
}

void TestPeriodicWindow::faceFilledWithCategoryColour()
{
    QFETCH(int, n);
    auto *button = m_window->elementButton(n);
    const QImage face = button->grab().toImage();
    // Samples 3 pixels in from the bottom-left and top-right corners, just inside the edge, so the
    // caption does not cover the sample.
    QCOMPARE(QColor(face.pixel(3, face.height() - 4)), expectedColour(n));
    QCOMPARE(QColor(face.pixel(face.width() - 4, 3)), expectedColour(n));
}

void TestPeriodicWindow::tabOrderWraps()
{
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), m_window->elementButton(1));
    // Runs to ElementCount + 1, so the last Tab must wrap focus back to button 1. This relies on
    // button 1 holding focus when the window becomes active.
    for (int n = 2; n <= ElementCount + 1; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int expected = n > ElementCount ? 1 : n;
        QCOMPARE(QApplication::focusWidget(), m_window->elementButton(expected));
    }
}

void TestPeriodicWindow::clickOpensElement_data()
{
    QTest::addColumn<int>("n");
    for (int n : {1, 24, 57, 71, 101, 103, 115, 117, 118})
        QTest::addRow("Command%d", n) << n;
}

void TestPeriodicWindow::clickOpensElement()
{
    QFETCH(int, n);
    QTest::mouseClick(m_window->elementButton(n), Qt::LeftButton);
    QWidget *detail = openDetailWindow();
    QVERIFY(detail);
    // The detail window must be top-level, not a child of the table.
    QVERIFY(detail->parent() == nullptr);
    QCOMPARE(detail->windowTitle(), qs(element(n).WindowTitle));
    for (int f = 1; f <= FieldCount; ++f)
        QCOMPARE(detail->findChild<QWidget *>(u"Label%1"_s.arg(f))->property("text").toString(), storedText(n, f));
}

void TestPeriodicWindow::keyboardOpensFocusedElement_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Space") << int(Qt::Key_Space);
    QTest::addRow("Return") << int(Qt::Key_Return);
}

void TestPeriodicWindow::keyboardOpensFocusedElement()
{
    QFETCH(int, key);
    m_window->elementButton(1)->setFocus();
    QTest::keyClick(m_window->elementButton(1), Qt::Key(key));
    QWidget *detail = openDetailWindow();
    QVERIFY(detail);
    QCOMPARE(detail->windowTitle(), u" Υδρογόνο   (H)"_s);
}

void TestPeriodicWindow::secondClickRewritesSameWindow()
{
    QTest::mouseClick(m_window->elementButton(79), Qt::LeftButton);
    // A QPointer goes null if the first window is deleted, so the comparison fails cleanly instead
    // of reading a dangling pointer.
    QPointer<QWidget> detail = openDetailWindow();
    QTest::mouseClick(m_window->elementButton(80), Qt::LeftButton);
    QCOMPARE(openDetailWindow(), detail.data());
    QCOMPARE(detail->windowTitle(), qs(element(80).WindowTitle));
}

QTEST_MAIN(TestPeriodicWindow)
#include "tst_periodic_window.moc"
