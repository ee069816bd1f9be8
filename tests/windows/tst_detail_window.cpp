// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The detail window: its controls as designed, what ShowElement writes, its life from load to unload, how the
// superscript labels draw their codes, and the values a user selects with the mouse and copies.
#include "common/design.h"
#include "common/design_label.h"
#include "data/element_table.h"
#include "data/superscript.h"
#include "detail/form2.h"
#include "detail/show_element.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

DesignLabel *label(QWidget *window, int n)
{
    return window->findChild<DesignLabel *>(u"Label%1"_s.arg(n));
}

// The caption label above value label n, by field.
constexpr int CaptionOfField[22] = {0,  30, 37, 41, 22, 23, 24, 25, 26, 27, 28,
                                    33, 31, 40, 32, 29, 34, 35, 36, 38, 39, 42};

QImage drawn(QWidget *w)
{
    return w->grab().toImage();
}

// What a label made like `original`, but drawing every character as it is, shows for `text`.
QImage drawnAsPlainText(DesignLabel *original, const QString &text)
{
    const LabelDesign design{u"plain",
                             u"",
                             {0, 0, original->width() * 15, original->height() * 15},
                             {"Arial", 8},
                             DesignColour::fixed(255, 255, 255),
                             Qt::AlignHCenter};
    DesignLabel plain(design, nullptr);
    plain.setBackColour(original->backColour());
    plain.setForeColour(original->foreColour());
    plain.setFont(original->font());
    plain.setText(text);
    return drawn(&plain);
}

// The ink of one glyph at an end of a label's text: its rows from top to bottom (ink is any pixel darker than the
// label's light back colour).
struct Ink {
    int top;
    int bottom;
    int height() const { return bottom - top + 1; }
};
enum class Glyph { First, Last };

Ink inkOf(const QImage &image, Glyph which)
{
    auto inkAt = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    auto columnHasInk = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (inkAt(x, y))
                return true;
        return false;
    };
    const int step = which == Glyph::First ? 1 : -1;
    int x = which == Glyph::First ? 0 : image.width() - 1;
    while (!columnHasInk(x))
        x += step;
    Ink ink{image.height(), -1};
    for (; x >= 0 && x < image.width() && columnHasInk(x); x += step) {
        for (int y = 0; y < image.height(); ++y) {
            if (inkAt(x, y)) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The first and the last column that hold a pixel for which `holds` is true; first > last when none does.
template <typename Holds>
std::pair<int, int> columnsWhere(const QImage &image, Holds holds)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (holds(image.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

std::pair<int, int> columnsOf(const QImage &image, QRgb colour)
{
    return columnsWhere(image, [colour](QRgb pixel) { return pixel == colour; });
}

// Presses the left button at one point of a widget, drags to another and lets go, as a user selecting text does. (QTest
// takes the point 0,0 for the widget's centre.)
void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// The ways to copy: Ctrl+C in the active window, and the context menu's first item, clicked, with the menu opened by
// a right click on the conductivity, by Shift+F10 or by the Menu key.
enum class CopyBy { Keys, ContextMenu, ShiftF10, MenuKey };

void copyFrom(QWidget *window, CopyBy way)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (way == CopyBy::Keys) {
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        return;
    }
    if (way == CopyBy::ShiftF10) {
        QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    } else if (way == CopyBy::MenuKey) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Menu);
    } else {
        // A right click on the conductivity, through the window as the platform delivers it.
        QWidget *on = label(window, 17);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, on->geometry().center());
    }
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList items;
    for (QAction *item : menu->actions())
        items.append(item->text());
    QCOMPARE(items, QStringList({u"Αντιγραφή"_s, u"Εκτύπωση…"_s, u"Αποθήκευση ως PDF…"_s}));
    QAction *copy = menu->actions().first();
    QCOMPARE(copy->text(), u"Αντιγραφή"_s);
    // Opened from the keyboard, the menu lights its first item, which a screen reader is told of.
    if (way != CopyBy::ContextMenu)
        QCOMPARE(menu->activeAction(), copy);
    QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QString html(const QString &body)
{
    return u"<html><head><meta charset=\"utf-8\"></head><body>"_s + body + u"</body></html>"_s;
}

} // namespace

class TestDetailWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { unloadDetailWindow(); }

    void controlsAsDesigned();
    void captionsAboveValues_data();
    void captionsAboveValues();
    void showElementWritesTitleAndValues_data();
    void showElementWritesTitleAndValues();
    void firstLoadAtScreenTopLeftInGreen();
    void laterElementRewritesInPlace();
    void unloadAndReload_data();
    void unloadAndReload();
    void elementRightAfterUnload_data();
    void elementRightAfterUnload();
    void raisedCodes_data();
    void raisedCodes();
    void noCodesNothingRaised();
    void okButtonInFrontOfLabels();
    void copiesTitleAndValues_data();
    void copiesTitleAndValues();
    void valuesSelectable_data();
    void valuesSelectable();
    void selectionKeepsPrintedCut();
    void copiesSelection_data();
    void copiesSelection();
    void oneSelectionAtATime();
};

void TestDetailWindow::controlsAsDesigned()
{
    ShowElement(element(1));
    QWidget *w = openDetailWindow();
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(608, 386)); // 9120 x 5790 twips
    QCOMPARE(w->findChildren<DesignLabel *>().size(), 42);
    const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->objectName(), u"Command1"_s);
    QCOMPARE(buttons.first()->text(), u"OK"_s);
    QCOMPARE(buttons.first()->geometry(), QRect(264, 216, 81, 33));
    QCOMPARE(buttons.first()->font().pointSizeF(), 10.5);
    QCOMPARE(buttons.first()->isDefault(), false);
    QCOMPARE(w->palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::HighlightedText));
    const QImage icon(u":/icon.png"_s);
    QCOMPARE(w->windowIcon().pixmap(72).toImage().convertToFormat(icon.format()), icon);
}

void TestDetailWindow::captionsAboveValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    for (int n = 1; n <= FieldCount; ++n)
        QTest::newRow(RecordMembers[n].name.data()) << n << fieldCaption(n);
}

// Each value stands under its caption in one of two columns, in the fonts and colours of its kind.
void TestDetailWindow::captionsAboveValues()
{
    QFETCH(int, n);
    QFETCH(QString, caption);
    ShowElement(element(8));
    QWidget *w = openDetailWindow();
    DesignLabel *value = label(w, n);
    DesignLabel *captionLabel = label(w, CaptionOfField[n]);
    QVERIFY(value && captionLabel);
    QCOMPARE(captionLabel->text(), caption);
    QCOMPARE(value->height(), 17);
    QCOMPARE(captionLabel->height(), 17);
    const bool right = value->x() >= 320;
    QCOMPARE(value->x(), right ? 320 : (n == 2 ? 8 : 0));
    QCOMPARE(captionLabel->x(), right ? 320 : 0);
    const bool deeper = n == 7 || n == 16 || n == 17 || n == 18;
    QCOMPARE(value->y() - captionLabel->y(), deeper ? 24 : 16);

    // Every label, the two with raised digits too, draws in one face with Arial's metrics and Greek glyphs.
    QCOMPARE(QFontInfo(captionLabel->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(captionLabel->font().pointSizeF(), 8.25);
    QCOMPARE(captionLabel->font().bold(), false);
    QCOMPARE(captionLabel->backColour(), QGuiApplication::palette().color(QPalette::HighlightedText));
    QCOMPARE(captionLabel->foreColour(), QGuiApplication::palette().color(QPalette::WindowText));

    QCOMPARE(QFontInfo(value->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(value->font().pointSizeF(), n == 19 ? 7.5 : 8.25);
    QCOMPARE(value->font().bold(), true);
    const QPalette::ColorRole back = n >= 19 ? QPalette::HighlightedText : QPalette::Base;
    QCOMPARE(value->backColour(), QGuiApplication::palette().color(back));
    QCOMPARE(value->foreColour(), QColor(0, 130, 0));
    // Opaque, in their back colours to the last pixel.
    for (DesignLabel *l : {captionLabel, value}) {
        const QImage shown = drawn(l);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), l->backColour());
    }
}

void TestDetailWindow::showElementWritesTitleAndValues_data()
{
    QTest::addColumn<int>("n");
    for (int n : {1, 24, 32, 101, 115, 117, 118})
        QTest::addRow("row %d", n) << n;
}

void TestDetailWindow::showElementWritesTitleAndValues()
{
    QFETCH(int, n);
    ShowElement(element(n));
    QWidget *w = openDetailWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), qs(element(n).WindowTitle));
    for (int f = 1; f <= FieldCount; ++f)
        QCOMPARE(label(w, f)->text(), storedText(n, f));
}

void TestDetailWindow::firstLoadAtScreenTopLeftInGreen()
{
    QCOMPARE(detailWindowCount(), 0);
    ShowElement(element(24));
    QWidget *w = openDetailWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(label(w, 21)->foreColour(), QColor(0, 130, 0));
    QCOMPARE(label(w, 42)->foreColour(), QGuiApplication::palette().color(QPalette::WindowText));
}

void TestDetailWindow::laterElementRewritesInPlace()
{
    ShowElement(element(6));
    QWidget *first = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->move(140, 90);
    first->resize(500, 300);
    QTRY_COMPARE(first->pos(), QPoint(140, 90));
    ShowElement(element(115));
    QCOMPARE(openDetailWindow(), first);
    QCOMPARE(detailWindowCount(), 1);
    QCOMPARE(first->pos(), QPoint(140, 90));
    QCOMPARE(first->size(), QSize(500, 300));
    QCOMPARE(first->windowTitle(), u" Δεν έχει ανακαλυφθεί ακόμα "_s);
    // Carbon's values are all gone: the undiscovered place holds blanks and empty texts.
    for (int f = 1; f <= FieldCount; ++f)
        QVERIFY(label(first, f)->text().trimmed().isEmpty());
}

void TestDetailWindow::unloadAndReload_data()
{
    addClosingRows();
}

// Unloading discards the window; the next element loads it afresh with its design properties at the top-left.
void TestDetailWindow::unloadAndReload()
{
    QFETCH(bool, byOkButton);
    ShowElement(element(14));
    QPointer<QWidget> first = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->move(200, 150);
    first->resize(300, 200);
    label(first, 3)->setForeColour(Qt::red);
    closeAsUser(first, byOkButton);
    QTRY_VERIFY(first.isNull());
    QCOMPARE(detailWindowCount(), 0);

    ShowElement(element(2));
    QWidget *second = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(second->size(), QSize(608, 386));
    QCOMPARE(label(second, 3)->foreColour(), QColor(0, 130, 0));
    QCOMPARE(second->windowTitle(), u" Ήλιο   (He)"_s);
}

void TestDetailWindow::elementRightAfterUnload_data()
{
    unloadAndReload_data();
}

// An element clicked before the event loop has discarded the closed window opens a new, visible one at the top-left.
void TestDetailWindow::elementRightAfterUnload()
{
    QFETCH(bool, byOkButton);
    ShowElement(element(14));
    QPointer<QWidget> closed = openDetailWindow();
    closed->move(200, 150);
    closeAsUser(closed, byOkButton);
    ShowElement(element(47));
    QWidget *shown = openDetailWindow();
    QVERIFY(shown);
    QVERIFY(shown != closed.data());
    QCOMPARE(shown->windowTitle(), u" Άργυρος    (Ag)"_s);
    QCOMPARE(shown->pos(), QPoint(0, 0));
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(detailWindowCount(), 1);
}

// Label7 and Label17 show codes as digits and a minus, smaller and raised; the texts themselves keep the codes.
void TestDetailWindow::raisedCodes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addRow("chromium configuration, ends in 4s¹") << 24 << 7;
    QTest::addRow("germanium configuration, ends in 4p²") << 32 << 7;
    QTest::addRow("sulfur conductivity, ends in 10⁻¹⁸") << 16 << 17;
}

void TestDetailWindow::raisedCodes()
{
    QFETCH(int, n);
    QFETCH(int, f);
    ShowElement(element(n));
    DesignLabel *value = label(openDetailWindow(), f);
    QCOMPARE(value->text(), storedText(n, f));
    const QImage shown = drawn(value);
    const Ink first = inkOf(shown, Glyph::First);
    const Ink last = inkOf(shown, Glyph::Last);
    // The first glyph stands on the base line; the last, a code, sits higher and is smaller, yet at least six pixels
    // tall at 96 dpi, so that ³ and ⁵, ⁶ and ⁸ read apart.
    const qreal ratio = shown.devicePixelRatio();
    QVERIFY2(last.bottom <= first.bottom - 2 * ratio,
             qPrintable(u"raised digit's foot at %1, base line at %2"_s.arg(last.bottom).arg(first.bottom)));
    QVERIFY2(last.height() >= 6 * ratio, qPrintable(u"raised digit %1 pixels tall"_s.arg(last.height())));
    QVERIFY(last.height() < first.height());
    // The same codes in any other label are drawn as the characters they are.
    DesignLabel *other = label(openDetailWindow(), 1);
    other->setText(value->text());
    QCOMPARE(drawn(other), drawnAsPlainText(other, value->text()));
}

// Without codes, the raising label draws exactly as any other: the placeholder's dash stays on the base line.
void TestDetailWindow::noCodesNothingRaised()
{
    ShowElement(element(1));
    DesignLabel *value = label(openDetailWindow(), 17);
    QCOMPARE(value->text(), u" -"_s);
    QCOMPARE(drawn(value), drawnAsPlainText(value, value->text()));
}

void TestDetailWindow::okButtonInFrontOfLabels()
{
    ShowElement(element(26));
    QWidget *w = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *ok = w->findChild<QPushButton *>(u"Command1"_s);
    for (int n : {10, 33, 11, 29, 15, 36}) {
        DesignLabel *l = label(w, n);
        QVERIFY2(l->geometry().intersects(ok->geometry()), qPrintable(l->objectName()));
        const QPoint inBoth = l->geometry().intersected(ok->geometry()).center();
        QCOMPARE(w->childAt(inBoth), ok);
    }
}

void TestDetailWindow::copiesTitleAndValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<CopyBy>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Typed in from the table as the window shows it: captions without their placing blanks, values as stored,
    // blanks included, the raised digits and minus as Unicode superscripts, or as <sup> around plain ones.
    const QString silver = u"Άργυρος (Ag)\n"
                           u"Έτος ανακάλυψης\t αρχαιότητα\n"
                           u"Φυσική κατάσταση\tΣτερεό \n"
                           u"Σχετική ατομική μάζα (u)\t 107.8682\n"
                           u"Ατομικός Αριθμός (Ζ)\t 47\n"
                           u"Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων\t 107,109\n"
                           u"Κατανομή ηλεκτρονίων σε στοιβάδες\t K:2,L:8,M:18,N:18,O:1\n"
                           u"Κατανομή ηλεκτρονίων σε υποστοιβάδες\t Kr  4d¹⁰  5s¹\n"
                           u"Σημείο τήξης (C)\t 961.78\n"
                           u"Σημείο βρασμού (C)\t 2162\n"
                           u"Πυκνότητα (g/mL)\t 10.5\n"
                           u"Ατομική ακτίνα (A)\t 1.75\n"
                           u"Ενθαλπία εξαέρωσης (kJ/mol)\t 250.58\n"
                           u"Ενθαλπία Τήξης (kJ/mol)\t 11.28\n"
                           u"Δυναμικό ιονισμού (1, 2, 3) (eV)\t 7.576 , 21.49 , 34.83\n"
                           u"Ηλεκτραρνητικότητα κατά Pauling\t 1.93\n"
                           u"Ειδική θερμότητα (J/g*K)\t 0.235\n"
                           u"Ηλεκτρική αγωγιμότητα (1/Ω*cm)\t 630*10³\n"
                           u"Θερμική αγωγιμότητα (W/cm*K)\t 4.29\n"
                           u"Αριθμοί οξείδωσης\t +1\n"
                           u"Ομοιοπολική ακτίνα (A)\t 1.34\n"
                           u"Ηλεκτρονιοσυγγένια (kJ/mol)\t 125.6"_s;
    const QString silverHtml =
        html(u"<p>Άργυρος (Ag)</p><table>"
             u"<tr><td>Έτος ανακάλυψης</td><td> αρχαιότητα</td></tr>"
             u"<tr><td>Φυσική κατάσταση</td><td>Στερεό </td></tr>"
             u"<tr><td>Σχετική ατομική μάζα (u)</td><td> 107.8682</td></tr>"
             u"<tr><td>Ατομικός Αριθμός (Ζ)</td><td> 47</td></tr>"
             u"<tr><td>Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων</td><td> 107,109</td></tr>"
             u"<tr><td>Κατανομή ηλεκτρονίων σε στοιβάδες</td><td> K:2,L:8,M:18,N:18,O:1</td></tr>"
             u"<tr><td>Κατανομή ηλεκτρονίων σε υποστοιβάδες</td>"
             u"<td> Kr  4d<sup>10</sup>  5s<sup>1</sup></td></tr>"
             u"<tr><td>Σημείο τήξης (C)</td><td> 961.78</td></tr>"
             u"<tr><td>Σημείο βρασμού (C)</td><td> 2162</td></tr>"
             u"<tr><td>Πυκνότητα (g/mL)</td><td> 10.5</td></tr>"
             u"<tr><td>Ατομική ακτίνα (A)</td><td> 1.75</td></tr>"
             u"<tr><td>Ενθαλπία εξαέρωσης (kJ/mol)</td><td> 250.58</td></tr>"
             u"<tr><td>Ενθαλπία Τήξης (kJ/mol)</td><td> 11.28</td></tr>"
             u"<tr><td>Δυναμικό ιονισμού (1, 2, 3) (eV)</td><td> 7.576 , 21.49 , 34.83</td></tr>"
             u"<tr><td>Ηλεκτραρνητικότητα κατά Pauling</td><td> 1.93</td></tr>"
             u"<tr><td>Ειδική θερμότητα (J/g*K)</td><td> 0.235</td></tr>"
             u"<tr><td>Ηλεκτρική αγωγιμότητα (1/Ω*cm)</td><td> 630*10<sup>3</sup></td></tr>"
             u"<tr><td>Θερμική αγωγιμότητα (W/cm*K)</td><td> 4.29</td></tr>"
             u"<tr><td>Αριθμοί οξείδωσης</td><td> +1</td></tr>"
             u"<tr><td>Ομοιοπολική ακτίνα (A)</td><td> 1.34</td></tr>"
             u"<tr><td>Ηλεκτρονιοσυγγένια (kJ/mol)</td><td> 125.6</td></tr>"
             u"</table>"_s);
    // Sulfur's conductivity has a negative power: a raised minus.
    const QString sulfur = u"Θείο (S)\n"
                           u"Έτος ανακάλυψης\t αρχαιότητα\n"
                           u"Φυσική κατάσταση\tΣτερεό \n"
                           u"Σχετική ατομική μάζα (u)\t 32.066\n"
                           u"Ατομικός Αριθμός (Ζ)\t 16\n"
                           u"Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων\t 32,(34,33,36)\n"
                           u"Κατανομή ηλεκτρονίων σε στοιβάδες\t K:2,L:8,M:6\n"
                           u"Κατανομή ηλεκτρονίων σε υποστοιβάδες\t Ne  3s² 3p⁴\n"
                           u"Σημείο τήξης (C)\t 115.21\n"
                           u"Σημείο βρασμού (C)\t 444.60\n"
                           u"Πυκνότητα (g/mL)\t 2.07\n"
                           u"Ατομική ακτίνα (A)\t 1.09\n"
                           u"Ενθαλπία εξαέρωσης (kJ/mol)\t - \n"
                           u"Ενθαλπία Τήξης (kJ/mol)\t 1.72\n"
                           u"Δυναμικό ιονισμού (1, 2, 3) (eV)\t 10.360 , 23.33 , 34.83\n"
                           u"Ηλεκτραρνητικότητα κατά Pauling\t 2.58\n"
                           u"Ειδική θερμότητα (J/g*K)\t 0.710\n"
                           u"Ηλεκτρική αγωγιμότητα (1/Ω*cm)\t5*10⁻¹⁸\n"
                           u"Θερμική αγωγιμότητα (W/cm*K)\t 0.00269\n"
                           u"Αριθμοί οξείδωσης\t -2,+4,+6\n"
                           u"Ομοιοπολική ακτίνα (A)\t 1.02\n"
                           u"Ηλεκτρονιοσυγγένια (kJ/mol)\t 200"_s;
    const QString sulfurHtml =
        html(u"<p>Θείο (S)</p><table>"
             u"<tr><td>Έτος ανακάλυψης</td><td> αρχαιότητα</td></tr>"
             u"<tr><td>Φυσική κατάσταση</td><td>Στερεό </td></tr>"
             u"<tr><td>Σχετική ατομική μάζα (u)</td><td> 32.066</td></tr>"
             u"<tr><td>Ατομικός Αριθμός (Ζ)</td><td> 16</td></tr>"
             u"<tr><td>Μαζικός αριθμός (A) φυσικών σταθερών ισοτόπων</td><td> 32,(34,33,36)</td></tr>"
             u"<tr><td>Κατανομή ηλεκτρονίων σε στοιβάδες</td><td> K:2,L:8,M:6</td></tr>"
             u"<tr><td>Κατανομή ηλεκτρονίων σε υποστοιβάδες</td>"
             u"<td> Ne  3s<sup>2</sup> 3p<sup>4</sup></td></tr>"
             u"<tr><td>Σημείο τήξης (C)</td><td> 115.21</td></tr>"
             u"<tr><td>Σημείο βρασμού (C)</td><td> 444.60</td></tr>"
             u"<tr><td>Πυκνότητα (g/mL)</td><td> 2.07</td></tr>"
             u"<tr><td>Ατομική ακτίνα (A)</td><td> 1.09</td></tr>"
             u"<tr><td>Ενθαλπία εξαέρωσης (kJ/mol)</td><td> - </td></tr>"
             u"<tr><td>Ενθαλπία Τήξης (kJ/mol)</td><td> 1.72</td></tr>"
             u"<tr><td>Δυναμικό ιονισμού (1, 2, 3) (eV)</td><td> 10.360 , 23.33 , 34.83</td></tr>"
             u"<tr><td>Ηλεκτραρνητικότητα κατά Pauling</td><td> 2.58</td></tr>"
             u"<tr><td>Ειδική θερμότητα (J/g*K)</td><td> 0.710</td></tr>"
             u"<tr><td>Ηλεκτρική αγωγιμότητα (1/Ω*cm)</td><td>5*10<sup>−18</sup></td></tr>"
             u"<tr><td>Θερμική αγωγιμότητα (W/cm*K)</td><td> 0.00269</td></tr>"
             u"<tr><td>Αριθμοί οξείδωσης</td><td> -2,+4,+6</td></tr>"
             u"<tr><td>Ομοιοπολική ακτίνα (A)</td><td> 1.02</td></tr>"
             u"<tr><td>Ηλεκτρονιοσυγγένια (kJ/mol)</td><td> 200</td></tr>"
             u"</table>"_s);
    QTest::addRow("Command47 by Ctrl+C") << 47 << CopyBy::Keys << silver << silverHtml;
    QTest::addRow("Command47 by the context menu") << 47 << CopyBy::ContextMenu << silver << silverHtml;
    QTest::addRow("Command16 by Ctrl+C") << 16 << CopyBy::Keys << sulfur << sulfurHtml;
    QTest::addRow("Command16 by the context menu") << 16 << CopyBy::ContextMenu << sulfur << sulfurHtml;
    QTest::addRow("Command47 by Shift+F10") << 47 << CopyBy::ShiftF10 << silver << silverHtml;
    QTest::addRow("Command47 by the Menu key") << 47 << CopyBy::MenuKey << silver << silverHtml;
}

// With nothing selected, the window copies all it shows, the title first, as plain text and as HTML.
void TestDetailWindow::copiesTitleAndValues()
{
    QFETCH(int, n);
    QFETCH(CopyBy, way);
    QFETCH(QString, text);
    QFETCH(QString, html);
    // A value shown before leaves nothing behind, and the clipboard starts empty.
    ShowElement(element(n == 47 ? 16 : 47));
    ShowElement(element(n));
    QGuiApplication::clipboard()->clear();
    copyFrom(openDetailWindow(), way);
    if (QTest::currentTestFailed())
        return;
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Line by line and row by row, so that a failure names the field.
    QCOMPARE(copied->text().split(u'\n'), text.split(u'\n'));
    QVERIFY(copied->hasHtml());
    QCOMPARE(copied->html().split(u"</tr>"_s), html.split(u"</tr>"_s));
}

void TestDetailWindow::valuesSelectable_data()
{
    QTest::addColumn<int>("f");
    for (int f = 1; f <= FieldCount; ++f)
        QTest::addRow("Label%d", f) << f;
}

// Every value, and no caption, can be selected by dragging over it; what is selected shows on the highlight.
void TestDetailWindow::valuesSelectable()
{
    QFETCH(int, f);
    ShowElement(element(47));
    QWidget *w = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DesignLabel *value = label(w, f);
    QVERIFY(value->isSelectable());
    QCOMPARE(value->cursor().shape(), Qt::IBeamCursor);
    const QRgb highlight = designPalette().color(QPalette::Highlight).rgb();
    QCOMPARE(columnsOf(drawn(value), highlight).second, -1);

    // From the top-left corner to the bottom-right: the whole text, blanks included.
    drag(value, {1, 1}, {value->width() - 1, value->height() - 1});
    QCOMPARE(value->selectedPart(), storedText(47, f));
    QVERIFY(columnsOf(drawn(value), highlight).second >= 0);

    DesignLabel *caption = label(w, CaptionOfField[f]);
    QVERIFY(!caption->isSelectable());
    QCOMPARE(caption->cursor().shape(), Qt::ArrowCursor);
    drag(caption, {1, 1}, {caption->width() - 1, caption->height() - 1});
    QCOMPARE(caption->selectedPart(), QString());
    QCOMPARE(columnsOf(drawn(caption), highlight).second, -1);
    // The press on the caption dropped the value's selection.
    QCOMPARE(value->selectedPart(), QString());
}

// Printed, a page cuts the values where the window cuts them: a selected value's highlight stays inside the cut too.
void TestDetailWindow::selectionKeepsPrintedCut()
{
    ShowElement(element(47));
    QWidget *w = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DesignLabel *value = label(w, 7);
    drag(value, {1, 1}, {value->width() - 1, value->height() - 1});
    QCOMPARE(value->selectedPart(), storedText(47, 7));

    QImage page(value->size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    const int cut = value->width() / 2;
    {
        QPainter painter(&page);
        painter.setClipRect(0, 0, cut, value->height());
        value->paint(painter);
    }
    const QRgb highlight = designPalette().color(QPalette::Highlight).rgb();
    const auto [first, last] = columnsOf(page, highlight);
    QVERIFY(first >= 0);
    QVERIFY2(last < cut, qPrintable(u"highlight up to column %1, cut at %2"_s.arg(last).arg(cut)));
}

void TestDetailWindow::copiesSelection_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addColumn<CopyBy>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addRow("Command47 Label17") << 47 << 17 << CopyBy::Keys << u"630*10³"_s << html(u"630*10<sup>3</sup>"_s);
    QTest::addRow("Command47 Label17 by the context menu")
        << 47 << 17 << CopyBy::ContextMenu << u"630*10³"_s << html(u"630*10<sup>3</sup>"_s);
    QTest::addRow("Command47 Label7") << 47 << 7 << CopyBy::Keys << u"Kr  4d¹⁰  5s¹"_s
                                      << html(u"Kr  4d<sup>10</sup>  5s<sup>1</sup>"_s);
    QTest::addRow("Command16 Label17") << 16 << 17 << CopyBy::Keys << u"5*10⁻¹⁸"_s << html(u"5*10<sup>−18</sup>"_s);
    QTest::addRow("Command2 Label21") << 2 << 21 << CopyBy::Keys << u"<0"_s << html(u"&lt;0"_s);
    QTest::addRow("Command1 Label3") << 1 << 3 << CopyBy::Keys << u"1.0079"_s << html(u"1.0079"_s);
}

// Dragging from the first drawn glyph of a value to its last selects exactly the characters drawn there, highlighted
// where they are drawn; Ctrl+C, or the context menu that a right click on the selection opens, then copies that part
// alone.
void TestDetailWindow::copiesSelection()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(CopyBy, way);
    QFETCH(QString, text);
    QFETCH(QString, html);
    ShowElement(element(n));
    QWidget *w = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DesignLabel *value = label(w, f);
    const QImage before = drawn(value);
    const QRgb back = value->backColour().rgb();
    const auto [left, right] = columnsWhere(before, [back](QRgb pixel) { return pixel != back; });
    QVERIFY2(left <= right, "the value shows no ink");
    const qreal ratio = before.devicePixelRatio();
    const int middle = value->height() / 2;
    drag(value, QPoint(qRound(left / ratio), middle), QPoint(qRound(right / ratio), middle));

    const auto [from, to] = columnsOf(drawn(value), designPalette().color(QPalette::Highlight).rgb());
    const QString where =
        u"highlight over columns %1..%2, the text's ink over %3..%4"_s.arg(from).arg(to).arg(left).arg(right);
    QVERIFY2(from <= left && to >= right, qPrintable(where));
    // No wider than the ink and a narrow character on each side.
    QVERIFY2(left - from < 8 * ratio && to - right < 8 * ratio, qPrintable(where));

    QGuiApplication::clipboard()->clear();
    copyFrom(w, way);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), html);
}

// A window holds one selection: a press in another value, on the window's back or a new element's value drops it;
// the value the new element leaves alone keeps its selection.
void TestDetailWindow::oneSelectionAtATime()
{
    ShowElement(element(47));
    QWidget *w = openDetailWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto selectAll = [](DesignLabel *l) { drag(l, {1, 1}, {l->width() - 1, l->height() - 1}); };

    selectAll(label(w, 17));
    QCOMPARE(label(w, 17)->selectedPart(), storedText(47, 17));
    selectAll(label(w, 4));
    QCOMPARE(label(w, 17)->selectedPart(), QString());
    QCOMPARE(label(w, 4)->selectedPart(), storedText(47, 4));

    // Between the two columns, where no label stands.
    const QPoint back(label(w, 4)->geometry().right() + 4, label(w, 4)->geometry().center().y());
    QCOMPARE(w->childAt(back), nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, back);
    QCOMPARE(label(w, 4)->selectedPart(), QString());

    // Silver and gold share their discovery year; their atomic numbers differ.
    selectAll(label(w, 1));
    ShowElement(element(79));
    QCOMPARE(label(w, 1)->selectedPart(), storedText(79, 1));
    selectAll(label(w, 4));
    ShowElement(element(47));
    QCOMPARE(label(w, 4)->selectedPart(), QString());
    QGuiApplication::clipboard()->clear();
    copyFrom(w, CopyBy::Keys);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"Άργυρος (Ag)\n"_s));
}

QTEST_MAIN(TestDetailWindow)
#include "tst_detail_window.moc"
