// The periodic-table window around the grid: title, colours after loading, headings and legend, line, menus, and
// the restored size.
#include "design.h"
#include "design_label.h"
#include "element_button.h"
#include "form1.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor WindowGreen(0, 255, 125);

QColor systemColour(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

} // namespace

class TestPeriodicFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void title();
    void labels_data();
    void labels();
    void groupHeadingsBreakNameOverNumber_data();
    void groupHeadingsBreakNameOverNumber();
    void lineUnderGroupsEightToTen();
    void buttonsInFrontOfLabels();
    void windowColourBehindEverything();
    void menus();
    void menusInPlatformFont();
    void restoredClientAreaCentred();

private:
    std::unique_ptr<Form1> m_window;
};

void TestPeriodicFrame::initTestCase()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPeriodicFrame::title()
{
    QCOMPARE(m_window->windowTitle(), u"ΠΕΡΙΟΔΙΚΟΣ  ΠΙΝΑΚΑΣ  Πλαστόνιος (Χημικός)  plastonios@example.org"_s);
    const QImage icon(u":/icon.png"_s);
    QCOMPARE(icon.size(), QSize(72, 72));
    QCOMPARE(icon.hasAlphaChannel(), false);
    QCOMPARE(m_window->windowIcon().pixmap(72).toImage().convertToFormat(icon.format()), icon);
}

void TestPeriodicFrame::labels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    const QColor text = systemColour(QPalette::WindowText);
    const QColor orange(255, 100, 0);
    auto row = [&](int n, const QString &caption, QRect twips, bool centred, const QString &family, double points,
                   bool bold, QColor back, QColor fore) {
        QTest::addRow("Label%d", n) << n << caption << twips << centred << family << points << bold << back << fore;
    };
    row(1, u"ΠΕΡΙΟΔΙΚΟΣ     ΠΙΝΑΚΑΣ"_s, {1560, 240, 4092, 492}, false, u"Liberation Sans"_s, 16.5, false, WindowGreen, orange);
    row(2, u"*"_s, {1200, 3600, 132, 612}, false, u"Liberation Sans"_s, 9.75, true, WindowGreen, text);
    row(3, u"*"_s, {1200, 4200, 132, 372}, false, u"Liberation Sans"_s, 9.75, true, WindowGreen, text);
    row(4, u"*Λανθανίδες:"_s, {120, 5160, 1692, 372}, false, u"Liberation Sans"_s, 13.5, false, WindowGreen, text);
    row(5, u"*"_s, {1200, 4560, 132, 252}, false, u"Liberation Sans"_s, 9.75, true, WindowGreen, text);
    row(6, u"** Ακτινίδες:"_s, {120, 5880, 1692, 372}, false, u"Liberation Sans"_s, 13.5, false, WindowGreen, text);
    const struct {
        int n;
        QString caption;
        QRect twips;
    } headings[] = {
        {7, u" IA 1"_s, {240, 0, 375, 615}},       {8, u" IIA 2"_s, {720, 600, 375, 615}},
        {9, u" IIIB 3"_s, {1320, 1680, 375, 615}}, {10, u"IVB 4"_s, {1800, 1680, 492, 612}},
        {11, u" VB 5"_s, {2280, 1680, 492, 612}},  {12, u"VIB 6"_s, {2760, 1680, 492, 612}},
        {13, u"VIIB 7"_s, {3240, 1680, 492, 612}}, {14, u"8"_s, {3720, 1920, 492, 372}},
        {15, u"9"_s, {4200, 1920, 492, 372}},      {16, u"10"_s, {4680, 1920, 492, 372}},
        {17, u" IB 11"_s, {5160, 1680, 492, 612}}, {18, u" IIB 12"_s, {5640, 1680, 492, 612}},
        {19, u"IIIA 13"_s, {6120, 480, 492, 612}}, {20, u"IV 14"_s, {6600, 480, 492, 612}},
        {21, u" VA 15"_s, {7080, 480, 492, 612}},  {22, u" VI 16"_s, {7560, 480, 492, 612}},
        {23, u"VII 17"_s, {8040, 480, 492, 612}},  {24, u"VIII 18"_s, {8520, 0, 492, 612}},
        {25, u"VIIIB"_s, {3720, 1560, 1452, 252}},
    };
    for (const auto &h : headings)
        row(h.n, h.caption, h.twips, true, u"Liberation Sans"_s, 12, false, WindowGreen, text);
    row(26, u"Μέταλλα"_s, {1320, 840, 1212, 252}, true, u"Liberation Sans"_s, 8.25, false, QColor(255, 0, 255), text);
    row(27, u"Αμέταλλα"_s, {2520, 840, 1452, 252}, true, u"Liberation Sans"_s, 8.25, false, QColor(255, 255, 0), text);
    row(28, u"Επαμφοτερίζοντα "_s, {3960, 840, 2052, 252}, true, u"Liberation Sans"_s, 8.25, false,
        QColor(192, 255, 255), text);
}

void TestPeriodicFrame::labels()
{
    QFETCH(int, n);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, centred);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    auto *label = m_window->centralWidget()->findChild<DesignLabel *>(u"Label%1"_s.arg(n));
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry(), toPixels(TwipRect{twips.x(), twips.y(), twips.width(), twips.height()}));
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::Window), back);
    QCOMPARE(label->palette().color(QPalette::WindowText), fore);
    QVERIFY(label->autoFillBackground());
}

// The group headings are narrow enough that the old name stands on one line and the number on the next.
void TestPeriodicFrame::groupHeadingsBreakNameOverNumber_data()
{
    QTest::addColumn<int>("n");
    for (int n = 7; n <= 24; ++n)
        if (n < 14 || n > 16)
            QTest::addRow("Label%d", n) << n;
}

void TestPeriodicFrame::groupHeadingsBreakNameOverNumber()
{
    QFETCH(int, n);
    auto *label = m_window->centralWidget()->findChild<DesignLabel *>(u"Label%1"_s.arg(n));
    const QImage image = label->grab().toImage();
    // Rows that hold ink: two separate bands, one per line.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 100;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    QCOMPARE(bands, 2);
}

void TestPeriodicFrame::lineUnderGroupsEightToTen()
{
    QWidget *line = m_window->centralWidget()->findChild<QWidget *>(u"Line1"_s);
    QVERIFY(line);
    QCOMPARE(line->geometry(), QRect(264, 128, 72, 2));
    const QImage shown = m_window->centralWidget()->grab(line->geometry()).toImage();
    for (int x = 0; x < shown.width(); ++x)
        QCOMPARE(QColor(shown.pixel(x, 1)), systemColour(QPalette::WindowText));
}

// Where a heading and a button overlap, the button is in front.
void TestPeriodicFrame::buttonsInFrontOfLabels()
{
    QWidget *client = m_window->centralWidget();
    int overlaps = 0;
    for (DesignLabel *label : client->findChildren<DesignLabel *>()) {
        for (ElementButton *button : client->findChildren<ElementButton *>()) {
            const QRect both = label->geometry().intersected(button->geometry());
            if (both.isEmpty())
                continue;
            ++overlaps;
            // Neighbouring buttons overlap by a pixel too; either of them may be the one in front.
            QVERIFY(qobject_cast<ElementButton *>(client->childAt(both.center())));
        }
    }
    QVERIFY(overlaps > 0);
}

void TestPeriodicFrame::windowColourBehindEverything()
{
    const QImage shown = m_window->centralWidget()->grab().toImage();
    // Right of the grid and below the separate rows there is nothing but the window's colour.
    QCOMPARE(QColor(shown.pixel(630, 20)), WindowGreen);
    QCOMPARE(QColor(shown.pixel(300, 450)), WindowGreen);
    // Behind the heading's letters, too.
    QCOMPARE(QColor(shown.pixel(105, 17)), WindowGreen);
}

void TestPeriodicFrame::menus()
{
    const QList<QAction *> top = m_window->menuBar()->actions();
    QCOMPARE(top.size(), 2);
    const struct {
        QString menuName;
        QString caption;
        QStringList itemNames;
        QStringList itemCaptions;
    } expected[] = {
        {u"μνΑ"_s, u"Αρχείο"_s, {u"μνΑΕ"_s}, {u"Έξοδος"_s}},
        {u"μνΒ"_s, u"Βοήθεια"_s, {u"μνΒΠπ"_s, u"μνΒΠδ"_s}, {u"Πληροφορίες για το πρόγραμμα"_s, u"Ποιος το δημιούργησε"_s}},
    };
    for (int i = 0; i < 2; ++i) {
        QMenu *menu = top[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), expected[i].menuName);
        QCOMPARE(menu->title(), expected[i].caption);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), expected[i].itemNames.size());
        for (int j = 0; j < items.size(); ++j) {
            QCOMPARE(items[j]->objectName(), expected[i].itemNames[j]);
            QCOMPARE(items[j]->text(), expected[i].itemCaptions[j]);
            QVERIFY(!items[j]->isSeparator());
            QVERIFY(!items[j]->isCheckable());
            QVERIFY(items[j]->isEnabled());
            QVERIFY(items[j]->shortcut().isEmpty());
            QVERIFY(!items[j]->text().contains(u'&'));
        }
        QVERIFY(!menu->title().contains(u'&'));
    }
}

// The menu bar and its menus are drawn in the platform's menu font, one face and size for both, not in the design
// font of the window's controls.
void TestPeriodicFrame::menusInPlatformFont()
{
    QMenuBar *bar = m_window->menuBar();
    QCOMPARE(bar->font(), QApplication::font(bar));
    QVERIFY(QFontInfo(bar->font()).family() != QFontInfo(toFont(DesignFont{"Arial", 12})).family() ||
            bar->font().pointSizeF() != 12);
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        QCOMPARE(QFontInfo(menu->font()).family(), QFontInfo(bar->font()).family());
        QCOMPARE(menu->font().pointSizeF(), bar->font().pointSizeF());
    }
}

// Not maximized, the area below the menu bar is 9810 x 7710 twips, and the window stands centred on the screen.
void TestPeriodicFrame::restoredClientAreaCentred()
{
    Form1 restored;
    restored.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    QCOMPARE(restored.centralWidget()->size(), QSize(654, 514));
    QCOMPARE(restored.frameGeometry().center(), restored.screen()->availableGeometry().center());
}

QTEST_MAIN(TestPeriodicFrame)
#include "tst_periodic_frame.moc"
