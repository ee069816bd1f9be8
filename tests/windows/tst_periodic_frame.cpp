// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periodic-table window around the grid: title, headings over their groups, legend, separate rows and their
// asterisks, the line under groups 8 to 10, what is drawn and what stands in front, menus, the restored size.
#include "common/design.h"
#include "common/design_label.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "periodic/form1_design.h"
#include "support/element_rows.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QVector3D>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor WindowGreen(0, 255, 125);

QColor systemColour(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

// The colour most pixels of an image have: a label's background, whatever it draws on it.
QColor backgroundOf(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

int distance(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) + qAbs(qGreen(a) - b.green()) + qAbs(qBlue(a) - b.blue());
}

// Ink is what a label draws on its background: pixels clearly of another colour.
bool isInk(const QImage &image, int x, int y, QColor back)
{
    return distance(image.pixel(x, y), back) > 96;
}

// The ink's extent in an image, and the rows and columns that hold any.
struct Ink {
    QList<bool> rows;
    QList<bool> columns;

    explicit Ink(const QImage &image) : rows(image.height()), columns(image.width())
    {
        const QColor back = backgroundOf(image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image, x, y, back))
                    rows[y] = columns[x] = true;
    }
    static int first(const QList<bool> &lines) { return int(lines.indexOf(true)); }
    static int last(const QList<bool> &lines) { return int(lines.lastIndexOf(true)); }
    // Separate runs of lines that hold ink: a line of text each, for rows.
    static int bands(const QList<bool> &lines) { return int(bandStarts(lines).size()); }
    static QList<int> bandStarts(const QList<bool> &lines)
    {
        QList<int> starts;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i] && (i == 0 || !lines[i - 1]))
                starts.append(i);
        return starts;
    }
    // The widest run of ink-free lines between the first and the last that hold ink.
    static int widestGap(const QList<bool> &lines)
    {
        int widest = 0;
        int run = 0;
        for (qsizetype i = lines.indexOf(true); i <= lines.lastIndexOf(true); ++i) {
            run = lines[i] ? 0 : run + 1;
            widest = std::max(widest, run);
        }
        return widest;
    }
};

// The element at the top of group g, which its heading stands over.
int topElementOfGroup(int g)
{
    if (g == 1)
        return 1;
    if (g == 2)
        return 4;
    if (g <= 12)
        return 18 + g;
    return g == 18 ? 2 : g - 8;
}

int romanNumber(const QString &numeral)
{
    static const QMap<QString, int> numbers = {{u"I"_s, 1}, {u"II"_s, 2}, {u"III"_s, 3}, {u"IV"_s, 4},
                                               {u"V"_s, 5}, {u"VI"_s, 6}, {u"VII"_s, 7}, {u"VIII"_s, 8}};
    return numbers.value(numeral);
}

// One row per label of the design table, named after it, with its place in the table.
void addLabelRows()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < form1::Labels.size(); ++i)
        QTest::newRow(qPrintable(qs(form1::Labels[i].name))) << int(i);
}

// The group headings read " IA 1", "IIIA 13", "8": the old name with its subgroup letter, then the group number.
const QRegularExpression HeadingRule(u"^ ?(?:([IV]+)([AB]?) )?(\\d+)$"_s);

} // namespace

class TestPeriodicFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void title();
    void labelsShowTheirDesign_data();
    void labelsShowTheirDesign();
    void heading();
    void groupHeadings_data();
    void groupHeadings();
    void sharedHeadingOfGroupsEightToTen();
    void legendInCategoryColours_data();
    void legendInCategoryColours();
    void separateRowsMarked_data();
    void separateRowsMarked();
    void labelsDrawnInTheirColours_data();
    void labelsDrawnInTheirColours();
    void buttonsInFrontOfLabels();
    void windowColourBehindEverything();
    void menus();
    void menusInPlatformFont();
    void restoredClientAreaCentred();

private:
    QWidget *client() const { return m_window->centralWidget(); }
    DesignLabel *label(const QString &name) const { return client()->findChild<DesignLabel *>(name); }
    QList<DesignLabel *> labelsReading(const QRegularExpression &caption) const;
    QRect buttonPlace(int n) const { return m_window->elementButton(n)->geometry(); }

    std::unique_ptr<Form1> m_window;
};

QList<DesignLabel *> TestPeriodicFrame::labelsReading(const QRegularExpression &caption) const
{
    QList<DesignLabel *> found;
    for (DesignLabel *l : client()->findChildren<DesignLabel *>())
        if (caption.match(l->text()).hasMatch())
            found.append(l);
    return found;
}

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

void TestPeriodicFrame::labelsShowTheirDesign_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("leftAligned");
    // As designed, written out here apart from the window's table: heading, asterisks and row titles at the left,
    // the group headings in the window's font (Arial 12), the legend in MS Sans Serif 8.25, all centred.
    struct Row {
        const char *name;
        const char16_t *caption;
        double points;
        bool bold;
        bool left;
    };
    const Row rows[] = {
        {"Label1", u"ΠΕΡΙΟΔΙΚΟΣ     ΠΙΝΑΚΑΣ", 16.5, false, true},
        {"Label2", u"*", 9.75, true, true},
        {"Label3", u"*", 9.75, true, true},
        {"Label4", u"*Λανθανίδες:", 13.5, false, true},
        {"Label5", u"*", 9.75, true, true},
        {"Label6", u"** Ακτινίδες:", 13.5, false, true},
        {"Label7", u" IA 1", 12, false, false},
        {"Label8", u" IIA 2", 12, false, false},
        {"Label9", u" IIIB 3", 12, false, false},
        {"Label10", u"IVB 4", 12, false, false},
        {"Label11", u" VB 5", 12, false, false},
        {"Label12", u"VIB 6", 12, false, false},
        {"Label13", u"VIIB 7", 12, false, false},
        {"Label14", u"8", 12, false, false},
        {"Label15", u"9", 12, false, false},
        {"Label16", u"10", 12, false, false},
        {"Label17", u" IB 11", 12, false, false},
        {"Label18", u" IIB 12", 12, false, false},
        {"Label19", u"IIIA 13", 12, false, false},
        {"Label20", u"IV 14", 12, false, false},
        {"Label21", u" VA 15", 12, false, false},
        {"Label22", u" VI 16", 12, false, false},
        {"Label23", u"VII 17", 12, false, false},
        {"Label24", u"VIII 18", 12, false, false},
        {"Label25", u"VIIIB", 12, false, false},
        {"Label26", u"Μέταλλα", 8.25, false, false},
        {"Label27", u"Αμέταλλα", 8.25, false, false},
        {"Label28", u"Επαμφοτερίζοντα ", 8.25, false, false},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromUtf16(r.caption) << r.points << r.bold << r.left;
}

// Every label is there, with its caption to the blank, its size of the face with Arial's metrics and Greek glyphs,
// and its alignment; and there are no others.
void TestPeriodicFrame::labelsShowTheirDesign()
{
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, leftAligned);
    const DesignLabel *l = label(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(l);
    QCOMPARE(l->text(), caption);
    QCOMPARE(QFontInfo(l->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(l->font().pointSizeF(), points);
    QCOMPARE(l->font().bold(), bold);
    QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, leftAligned ? Qt::AlignLeft : Qt::AlignHCenter);
    QCOMPARE(m_window->findChildren<DesignLabel *>().size(), 28);
}

// The heading reads as the title begins, on one line from the label's left edge; the five blanks between its words
// are drawn as five blanks.
void TestPeriodicFrame::heading()
{
    DesignLabel *heading = label(u"Label1"_s);
    QVERIFY(heading);
    const QStringList words = m_window->windowTitle().split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(heading->text().simplified(), words[0] + u' ' + words[1]);
    const QImage shown = heading->grab().toImage();
    const Ink ink(shown);
    QCOMPARE(Ink::bands(ink.rows), 1);
    QVERIFY2(Ink::first(ink.columns) <= 2, qPrintable(QString::number(Ink::first(ink.columns))));
    const qreal blank = QFontMetricsF(heading->font()).horizontalAdvance(u' ');
    const int gap = Ink::widestGap(ink.columns);
    QVERIFY2(gap >= 5 * blank && gap <= 6 * blank, qPrintable(u"%1 pixels between the words"_s.arg(gap)));
}

void TestPeriodicFrame::groupHeadings_data()
{
    QTest::addColumn<int>("group");
    for (int g = 1; g <= 18; ++g)
        QTest::addRow("group %d", g) << g;
}

// Each group's heading names it by number and, but for groups 8 to 10, by its old name over the number; it stands
// over the group's top element, from the same left edge.
void TestPeriodicFrame::groupHeadings()
{
    QFETCH(int, group);
    QList<DesignLabel *> headings;
    for (DesignLabel *l : labelsReading(HeadingRule))
        if (HeadingRule.match(l->text()).captured(3).toInt() == group)
            headings.append(l);
    QCOMPARE(headings.size(), 1);
    DesignLabel *heading = headings.first();
    const QRegularExpressionMatch m = HeadingRule.match(heading->text());
    const bool oldName = group <= 7 || group >= 11;
    QCOMPARE(m.hasCaptured(1), oldName);
    if (oldName) {
        QCOMPARE(romanNumber(m.captured(1)), group <= 7 ? group : group - 10);
        // The letter may be left out; where it stands, it is the subgroup's.
        const QString subgroup = group <= 2 || group >= 13 ? u"A"_s : u"B"_s;
        QVERIFY2(m.captured(2).isEmpty() || m.captured(2) == subgroup, qPrintable(heading->text()));
    }

    const QRect top = buttonPlace(topElementOfGroup(group));
    QCOMPARE(heading->x(), top.x());
    QVERIFY(heading->y() < top.y());
    const QImage shown = heading->grab().toImage();
    const Ink ink(shown);
    QCOMPARE(Ink::bands(ink.rows), oldName ? 2 : 1);
    QVERIFY2(heading->y() + Ink::last(ink.rows) < top.y(), "the heading's text reaches into the button");
    // The number's line holds no blank, so its ink stands in the middle.
    const int numberTop = Ink::bandStarts(ink.rows).last();
    const Ink number(shown.copy(0, numberTop, shown.width(), shown.height() - numberTop));
    const int left = Ink::first(number.columns);
    const int right = shown.width() - 1 - Ink::last(number.columns);
    QVERIFY2(qAbs(left - right) <= 2, qPrintable(u"%1 pixels left of the number, %2 right"_s.arg(left).arg(right)));
}

// VIIIB stands over the three columns of groups 8 to 10, and the line runs under it, above their numbers, drawn in
// front of their headings in the window's text colour.
void TestPeriodicFrame::sharedHeadingOfGroupsEightToTen()
{
    const QList<DesignLabel *> shared = labelsReading(QRegularExpression(u"^VIIIB$"_s));
    QCOMPARE(shared.size(), 1);
    const QRect heading = shared.first()->geometry();
    QCOMPARE(heading.left(), buttonPlace(26).left());
    QCOMPARE(heading.right(), buttonPlace(28).right());

    QWidget *line = client()->findChild<QWidget *>(u"Line1"_s);
    QVERIFY(line);
    QVERIFY(line->geometry().left() > heading.left() && line->geometry().right() < heading.right());
    QVERIFY(line->geometry().top() > heading.bottom());
    for (const char *number : {"8", "9", "10"}) {
        const QList<DesignLabel *> below = labelsReading(QRegularExpression(u"^%1$"_s.arg(QLatin1StringView(number))));
        QCOMPARE(below.size(), 1);
        const Ink ink(below.first()->grab().toImage());
        QVERIFY2(line->geometry().bottom() < below.first()->y() + Ink::first(ink.rows), number);
        if (below.first()->geometry().intersects(line->geometry()))
            QCOMPARE(client()->childAt(below.first()->geometry().intersected(line->geometry()).center()), line);
    }
    const QImage shown = client()->grab(line->geometry()).toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(QColor(shown.pixel(x, y)), systemColour(QPalette::WindowText));
}

void TestPeriodicFrame::legendInCategoryColours_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("n");
    QTest::addRow("metals, as iron") << u"Μέταλλα"_s << 26;
    QTest::addRow("nonmetals, as oxygen") << u"Αμέταλλα"_s << 8;
    QTest::addRow("metalloids, as silicon") << u"Επαμφοτερίζοντα "_s << 14;
}

// Each legend box is filled, corner to corner, with the colour of the buttons of its category.
void TestPeriodicFrame::legendInCategoryColours()
{
    QFETCH(QString, caption);
    QFETCH(int, n);
    const QList<DesignLabel *> boxes = labelsReading(QRegularExpression(u"^%1$"_s.arg(caption)));
    QCOMPARE(boxes.size(), 1);
    const QImage face = m_window->elementButton(n)->grab().toImage();
    const QColor category(face.pixel(3, face.height() - 4));
    const QImage box = boxes.first()->grab().toImage();
    QCOMPARE(backgroundOf(box), category);
    for (QPoint corner : {QPoint(0, 0), QPoint(box.width() - 1, 0), QPoint(0, box.height() - 1),
                          QPoint(box.width() - 1, box.height() - 1)})
        QCOMPARE(QColor(box.pixel(corner)), category);
    const Ink ink(box);
    QCOMPARE(Ink::bands(ink.rows), 1);
}

void TestPeriodicFrame::separateRowsMarked_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("marked");
    QTest::addRow("lanthanides") << u"Λανθανίδες"_s << 57 << 71;
    QTest::addRow("actinides") << u"Ακτινίδες"_s << 89 << 103;
}

// A separate row's title stands left of its first element, as many asterisks before it as stand beside the element
// in the table whose place the row takes.
void TestPeriodicFrame::separateRowsMarked()
{
    QFETCH(QString, word);
    QFETCH(int, first);
    QFETCH(int, marked);
    const QList<DesignLabel *> titles = labelsReading(QRegularExpression(u"^\\*+ ?%1:$"_s.arg(word)));
    QCOMPARE(titles.size(), 1);
    const QRect title = titles.first()->geometry();
    const QRect row = buttonPlace(first);
    QVERIFY(title.right() <= row.left());
    QVERIFY(title.top() >= row.top() && title.bottom() <= row.bottom());

    const QRect place = buttonPlace(marked);
    int beside = 0;
    for (const DesignLabel *asterisk : labelsReading(QRegularExpression(u"^\\*$"_s))) {
        const QRect a = asterisk->geometry();
        beside += a.right() <= place.left() && a.left() > place.left() - place.width() && a.top() >= place.top() &&
                  a.bottom() <= place.bottom();
    }
    QCOMPARE(beside, int(titles.first()->text().indexOf(QRegularExpression(u"[^*]"_s))));
}

void TestPeriodicFrame::labelsDrawnInTheirColours_data()
{
    addLabelRows();
}

// Every label takes the window's colour on loading but the legend's, which stand in their categories' colours; each
// draws its text in its pen, the heading's orange or the window's text colour: the strongest ink is that colour, at
// most slightly blended with the background where no stroke covers a whole pixel.
void TestPeriodicFrame::labelsDrawnInTheirColours()
{
    QFETCH(int, row);
    DesignLabel *l = label(qs(form1::Labels[row].name));
    QVERIFY(l);
    const QImage shown = l->grab().toImage();
    const QColor back = backgroundOf(shown);
    const QStringList legend = {u"Μέταλλα"_s, u"Αμέταλλα"_s, u"Επαμφοτερίζοντα "_s};
    if (!legend.contains(l->text()))
        QCOMPARE(back, WindowGreen);
    QRgb strongest = back.rgb();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (distance(shown.pixel(x, y), back) > distance(strongest, back))
                strongest = shown.pixel(x, y);
    const QColor pen = l == label(u"Label1"_s) ? toColour(form1::HeadingColour) : systemColour(QPalette::WindowText);
    const QVector3D from(back.red(), back.green(), back.blue());
    const QVector3D towards = QVector3D(pen.red(), pen.green(), pen.blue()) - from;
    const QVector3D ink = QVector3D(qRed(strongest), qGreen(strongest), qBlue(strongest)) - from;
    const float share = QVector3D::dotProduct(ink, towards) / towards.lengthSquared();
    const float offLine = (ink - share * towards).length();
    QVERIFY2(share >= 0.9f && offLine <= 8,
             qPrintable(u"strongest ink %1, pen %2"_s.arg(QColor(strongest).name(), pen.name())));
}

// Where a heading and a button overlap, the button is in front.
void TestPeriodicFrame::buttonsInFrontOfLabels()
{
    int overlaps = 0;
    for (DesignLabel *label : client()->findChildren<DesignLabel *>()) {
        for (ElementButton *button : client()->findChildren<ElementButton *>()) {
            const QRect both = label->geometry().intersected(button->geometry());
            if (both.isEmpty())
                continue;
            ++overlaps;
            // Neighbouring buttons overlap by a pixel too; either of them may be the one in front.
            QVERIFY(qobject_cast<ElementButton *>(client()->childAt(both.center())));
        }
    }
    QVERIFY(overlaps > 0);
}

void TestPeriodicFrame::windowColourBehindEverything()
{
    const QImage shown = client()->grab().toImage();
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
    // A separator is a row without a name.
    const struct {
        QString menuName;
        QString caption;
        QStringList itemNames;
        QStringList itemCaptions;
        QList<QKeySequence> shortcuts;
    } expected[] = {
        {u"μνΑ"_s,
         u"Αρχείο"_s,
         {u"μνΑΕκ"_s, u"μνΑΑP"_s, {}, u"μνΑΕ"_s},
         {u"Εκτύπωση…"_s, u"Αποθήκευση ως PDF…"_s, {}, u"Έξοδος"_s},
         {QKeySequence::Print, {}, {}, {}}},
        {u"μνΒ"_s,
         u"Βοήθεια"_s,
         {u"μνΒΠπ"_s, u"μνΒΠδ"_s},
         {u"Πληροφορίες για το πρόγραμμα"_s, u"Ποιος το δημιούργησε"_s},
         {{}, {}}},
    };
    for (int i = 0; i < 2; ++i) {
        QMenu *menu = top[i]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), expected[i].menuName);
        QCOMPARE(menu->title(), expected[i].caption);
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), expected[i].itemNames.size());
        for (int j = 0; j < items.size(); ++j) {
            QCOMPARE(items[j]->isSeparator(), expected[i].itemNames[j].isEmpty());
            if (items[j]->isSeparator())
                continue;
            QCOMPARE(items[j]->objectName(), expected[i].itemNames[j]);
            QCOMPARE(items[j]->text(), expected[i].itemCaptions[j]);
            QVERIFY(!items[j]->isCheckable());
            QVERIFY(items[j]->isEnabled());
            QCOMPARE(items[j]->shortcut(), expected[i].shortcuts[j]);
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
