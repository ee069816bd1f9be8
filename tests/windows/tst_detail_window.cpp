// The detail window: its controls as designed, what ShowElement writes, its life from load to unload, and how the
// superscript labels draw their codes.
#include "common/design.h"
#include "common/design_label.h"
#include "data/element_table.h"
#include "data/superscript.h"
#include "detail/form2.h"
#include "detail/show_element.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QFontInfo>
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
    plain.setPalette(original->palette());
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
    QCOMPARE(captionLabel->palette().color(QPalette::Window),
             QGuiApplication::palette().color(QPalette::HighlightedText));
    QCOMPARE(captionLabel->palette().color(QPalette::WindowText),
             QGuiApplication::palette().color(QPalette::WindowText));

    QCOMPARE(QFontInfo(value->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(value->font().pointSizeF(), n == 19 ? 7.5 : 8.25);
    QCOMPARE(value->font().bold(), true);
    const QPalette::ColorRole back = n >= 19 ? QPalette::HighlightedText : QPalette::Base;
    QCOMPARE(value->palette().color(QPalette::Window), QGuiApplication::palette().color(back));
    QCOMPARE(value->palette().color(QPalette::WindowText), QColor(0, 130, 0));
    QVERIFY(value->autoFillBackground() && captionLabel->autoFillBackground());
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
    QCOMPARE(label(w, 21)->palette().color(QPalette::WindowText), QColor(0, 130, 0));
    QCOMPARE(label(w, 42)->palette().color(QPalette::WindowText),
             QGuiApplication::palette().color(QPalette::WindowText));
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
    QCOMPARE(label(second, 3)->palette().color(QPalette::WindowText), QColor(0, 130, 0));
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

QTEST_MAIN(TestDetailWindow)
#include "tst_detail_window.moc"
