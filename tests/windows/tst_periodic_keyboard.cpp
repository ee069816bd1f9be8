// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periodic table from the keyboard: arrows, Home and End through the grid as drawn, typing an element's number,
// symbol or name, and a focus mark that stands out on every face colour.
#include "data/element_table.h"
#include "detail/show_element.h"
#include "info/show_information.h"
#include "periodic/element_button.h"
#include "periodic/element_search.h"
#include "periodic/form1.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <queue>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name and the symbol an element's title carries: " Άργυρος    (Ag)".
std::pair<QString, QString> nameAndSymbol(int n)
{
    static const QRegularExpression title(u"^ *(.*\\S) +\\((\\w+)\\) *$"_s);
    const QRegularExpressionMatch m = title.match(qs(element(n).WindowTitle));
    return {m.captured(1), m.captured(2)};
}

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(QRgb pixel)
{
    auto linear = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

// A widget as it paints itself at a scale, as grab() takes it at the screen's.
QImage drawn(QWidget *widget, qreal scale)
{
    QImage image((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// Where the focus mark fails to surround the button: a line of pixels, across one side of the button from its edge
// inward, that meets no band `thickness` pixels wide, within `reach` pixels of the edge, in which each pixel changed
// by a contrast of 3 or more. Empty when every line across every side meets one.
QString gapInMark(const QImage &focused, const QImage &plain, int thickness, int reach)
{
    const int w = plain.width();
    const int h = plain.height();
    struct Side {
        const char *name;
        int lines;
        std::function<QPoint(int line, int depth)> at;
    };
    const Side sides[] = {
        {"left", h, [](int line, int depth) { return QPoint(depth, line); }},
        {"right", h, [w](int line, int depth) { return QPoint(w - 1 - depth, line); }},
        {"top", w, [](int line, int depth) { return QPoint(line, depth); }},
        {"bottom", w, [h](int line, int depth) { return QPoint(line, h - 1 - depth); }},
    };
    for (const Side &side : sides) {
        // The corners are the sides' business across the other way.
        for (int line = reach; line < side.lines - reach; ++line) {
            int band = 0;
            int widest = 0;
            for (int depth = 0; depth < reach; ++depth) {
                const QPoint p = side.at(line, depth);
                band = contrast(focused.pixel(p), plain.pixel(p)) >= 3 ? band + 1 : 0;
                widest = std::max(widest, band);
            }
            if (widest < thickness)
                return u"%1 side, line %2: the widest band is %3 pixels"_s.arg(side.name).arg(line).arg(widest);
        }
    }
    return {};
}

// Keys as a keyboard sends them to the widget with the focus. A step is the text of one key ("a", "Α", "😀"), or
// "pause" (no key until the table's typing pause has run out), "Escape", "Tab", "Right", "dead" (a dead key, which
// has no text), "held X" (the auto-repeat of a held X), "shift X", or "ctrl X" (a Greek letter keeps its text with
// Ctrl; a Latin one would become a control character).
class Keyboard {
public:
    explicit Keyboard(const Form1 &table) : m_pause(table.findChild<QTimer *>(u"typingPause"_s)) {}

    void type(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == u"pause") {
                QVERIFY(m_pause);
                QTRY_VERIFY(!m_pause->isActive());
            } else if (step == u"Escape") {
                send(Qt::Key_Escape, u"\x1b"_s);
            } else if (step == u"Tab") {
                send(Qt::Key_Tab, u"\t"_s);
            } else if (step == u"Right") {
                send(Qt::Key_Right, QString());
            } else if (step == u"dead") {
                send(Qt::Key_Dead_Acute, QString());
            } else if (step.startsWith(u"held ")) {
                send(keyOf(step.back()), step.back(), Qt::NoModifier, true);
            } else if (step.startsWith(u"shift ")) {
                send(keyOf(step.back()), step.back(), Qt::ShiftModifier);
            } else if (step.startsWith(u"ctrl ")) {
                send(keyOf(step.back()), step.back(), Qt::ControlModifier);
            } else {
                send(keyOf(step.front()), step);
            }
        }
    }

private:
    // Qt's key for a letter or digit is its upper-case code.
    static Qt::Key keyOf(QChar c) { return c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown; }

    static void send(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    QPointer<QTimer> m_pause;
};

} // namespace

class TestPeriodicKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrows_data();
    void arrows();
    void arrowsReachEveryElementAndComeBack();
    void tabKeepsNumberOrder();
    void found_data();
    void found();
    void foundByNumberSymbolAndName_data();
    void foundByNumberSymbolAndName();
    void typedTextKeepsNoMoreThanAName();
    void typing_data();
    void typing();
    void typedThenSpaceOpens();
    void keysOfOtherWindowsLeaveTable_data();
    void keysOfOtherWindowsLeaveTable();
    void nameFollowsFocus_data();
    void nameFollowsFocus();
    void nameWaitEndsWithFocus_data();
    void nameWaitEndsWithFocus();
    void focusMark_data();
    void focusMark();
    void noMarkBeforeKeyboardUse();
    void f6MovesBetweenWindows();
    void f6FromInformationWindow();

private:
    ElementButton *button(int n) const { return m_window->elementButton(n); }
    QString focused() const;
    void focus(int n) const;

    std::unique_ptr<Form1> m_window;
};

void TestPeriodicKeyboard::initTestCase()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPeriodicKeyboard::init()
{
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
}

void TestPeriodicKeyboard::cleanup()
{
    unloadDetailWindow();
    // A text typed in one test ends before the next begins.
    QTest::keyClick(button(1), Qt::Key_Escape);
}

QString TestPeriodicKeyboard::focused() const
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : u"(nothing)"_s;
}

// Focus that no key moved: no name shows, no text is typed.
void TestPeriodicKeyboard::focus(int n) const
{
    button(n)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendPostedEvents();
}

void TestPeriodicKeyboard::arrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    auto row = [](int from, Qt::Key key, int to, const char *why) {
        const char *name = key == Qt::Key_Left    ? "Left"
                           : key == Qt::Key_Right ? "Right"
                           : key == Qt::Key_Up    ? "Up"
                           : key == Qt::Key_Down  ? "Down"
                           : key == Qt::Key_Home  ? "Home"
                                                  : "End";
        QTest::addRow("Command%d %s to Command%d: %s", from, name, to, why) << from << key << to;
    };
    // Neighbours, and the nearest across a gap.
    row(47, Qt::Key_Right, 48, "next in the row");
    row(47, Qt::Key_Left, 46, "previous in the row");
    row(47, Qt::Key_Up, 29, "above in group 11");
    row(47, Qt::Key_Down, 79, "below in group 11");
    row(1, Qt::Key_Right, 2, "across period 1");
    row(2, Qt::Key_Left, 1, "back across period 1");
    row(4, Qt::Key_Right, 5, "across the gap of period 2");
    row(13, Qt::Key_Left, 12, "across the gap of period 3");
    row(20, Qt::Key_Right, 21, "group 2 to group 3");
    row(4, Qt::Key_Down, 12, "down group 2");
    row(1, Qt::Key_Down, 3, "down group 1");
    row(2, Qt::Key_Down, 10, "down group 18");
    row(10, Qt::Key_Up, 2, "up group 18");
    row(3, Qt::Key_Up, 1, "up group 1");
    row(13, Qt::Key_Up, 5, "up group 13");
    // Edges: the focus stays, no wrap.
    row(1, Qt::Key_Up, 1, "top of group 1");
    row(1, Qt::Key_Left, 1, "start of period 1");
    row(2, Qt::Key_Right, 2, "end of period 1");
    row(2, Qt::Key_Up, 2, "top of group 18");
    row(3, Qt::Key_Left, 3, "start of period 2, no wrap to helium");
    row(10, Qt::Key_Right, 10, "end of period 2, no wrap to sodium");
    row(5, Qt::Key_Up, 5, "top of group 13");
    row(21, Qt::Key_Up, 21, "top of group 3");
    row(22, Qt::Key_Up, 22, "top of group 4");
    row(86, Qt::Key_Right, 86, "end of period 6");
    row(87, Qt::Key_Down, 87, "foot of group 1");
    row(88, Qt::Key_Down, 88, "foot of group 2");
    row(103, Qt::Key_Down, 103, "foot of group 3");
    row(118, Qt::Key_Down, 118, "foot of group 18");
    row(89, Qt::Key_Down, 89, "foot of the actinide row");
    row(102, Qt::Key_Down, 102, "foot of the actinide row's last column");
    // Into and out of the separate rows: straight down and up under groups 4 to 17, and at their ends to the elements
    // either side of the asterisks.
    row(104, Qt::Key_Down, 57, "period 7 down to the lanthanides");
    row(57, Qt::Key_Up, 104, "the lanthanides up to period 7");
    row(116, Qt::Key_Down, 69, "group 16 down to the lanthanides");
    row(117, Qt::Key_Down, 70, "an undiscovered place down to the lanthanides");
    row(70, Qt::Key_Up, 117, "the lanthanides up to an undiscovered place");
    row(57, Qt::Key_Down, 89, "lanthanides down to actinides");
    row(102, Qt::Key_Up, 70, "actinides up to lanthanides");
    row(57, Qt::Key_Right, 58, "along the lanthanides");
    row(70, Qt::Key_Left, 69, "back along the lanthanides");
    row(57, Qt::Key_Left, 56, "lanthanum to barium, before the asterisk");
    row(70, Qt::Key_Right, 71, "ytterbium to lutetium, after the asterisk");
    row(89, Qt::Key_Left, 88, "actinium to radium, before the asterisks");
    row(102, Qt::Key_Right, 103, "nobelium to lawrencium, after the asterisks");
    row(56, Qt::Key_Right, 71, "barium to lutetium, across the asterisk as drawn");
    row(71, Qt::Key_Left, 56, "lutetium to barium");
    row(88, Qt::Key_Right, 103, "radium to lawrencium");
    row(71, Qt::Key_Down, 103, "down group 3");
    row(103, Qt::Key_Up, 71, "up group 3");
    // The row's ends.
    row(47, Qt::Key_Home, 37, "period 5 starts with rubidium");
    row(47, Qt::Key_End, 54, "period 5 ends with xenon");
    row(1, Qt::Key_End, 2, "period 1 ends with helium");
    row(2, Qt::Key_Home, 1, "period 1 starts with hydrogen");
    row(6, Qt::Key_Home, 3, "period 2 starts with lithium");
    row(87, Qt::Key_Home, 87, "francium starts period 7");
    row(118, Qt::Key_End, 118, "period 7 ends with 118");
    row(60, Qt::Key_Home, 57, "the lanthanides start with lanthanum");
    row(60, Qt::Key_End, 70, "the lanthanides end with ytterbium");
    row(95, Qt::Key_Home, 89, "the actinides start with actinium");
    row(95, Qt::Key_End, 102, "the actinides end with nobelium");
}

void TestPeriodicKeyboard::arrows()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    focus(from);
    QTest::keyClick(button(from), key);
    QCOMPARE(focused(), u"Command%1"_s.arg(to));
    // The keypad's arrows, Home and End go the same way.
    focus(from);
    QTest::keyClick(button(from), key, Qt::KeypadModifier);
    QCOMPARE(focused(), u"Command%1"_s.arg(to));
}

// Every element can be reached from hydrogen with the arrows, and a move along a row or a column comes back with the
// opposite key.
void TestPeriodicKeyboard::arrowsReachEveryElementAndComeBack()
{
    const std::pair<Qt::Key, Qt::Key> opposites[] = {{Qt::Key_Left, Qt::Key_Right},
                                                     {Qt::Key_Right, Qt::Key_Left},
                                                     {Qt::Key_Up, Qt::Key_Down},
                                                     {Qt::Key_Down, Qt::Key_Up}};
    auto moved = [this](int from, Qt::Key key) {
        focus(from);
        QTest::keyClick(button(from), key);
        auto *to = qobject_cast<ElementButton *>(QApplication::focusWidget());
        return to ? to->atomicNumber() : 0;
    };
    std::vector<bool> reached(ElementCount + 1);
    std::queue<int> next;
    next.push(1);
    reached[1] = true;
    while (!next.empty()) {
        const int from = next.front();
        next.pop();
        for (const auto &[key, back] : opposites) {
            const int to = moved(from, key);
            QVERIFY2(to > 0, qPrintable(u"a key took the focus out of the grid from Command%1"_s.arg(from)));
            const QRect a = button(from)->geometry();
            const QRect b = button(to)->geometry();
            const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
            if (to != from && (horizontal ? a.top() == b.top() : a.left() == b.left()))
                QVERIFY2(moved(to, back) == from,
                         qPrintable(u"Command%1 to Command%2 and back reached Command%3"_s.arg(from).arg(to).arg(
                             moved(to, back))));
            if (!reached[std::size_t(to)]) {
                reached[std::size_t(to)] = true;
                next.push(to);
            }
        }
    }
    for (int n = 1; n <= ElementCount; ++n)
        QVERIFY2(reached[std::size_t(n)], qPrintable(u"no arrows lead to Command%1"_s.arg(n)));
}

// The arrows take no part in the Tab order, which stays the designed one.
void TestPeriodicKeyboard::tabKeepsNumberOrder()
{
    for (int n = 1; n <= ElementCount; ++n) {
        focus(n);
        QTest::keyClick(button(n), Qt::Key_Tab);
        QCOMPARE(focused(), u"Command%1"_s.arg(n % ElementCount + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), u"Command%1"_s.arg(n));
    }
    focus(46);
    QTest::keyClick(button(46), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), u"Command79"_s);
}

void TestPeriodicKeyboard::found_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("n"); // 0: none
    // Atomic numbers.
    QTest::addRow("4") << u"4"_s << 4;
    QTest::addRow("47") << u"47"_s << 47;
    QTest::addRow("118") << u"118"_s << 118;
    QTest::addRow("115, undiscovered") << u"115"_s << 115;
    QTest::addRow("117, undiscovered") << u"117"_s << 117;
    QTest::addRow("0") << u"0"_s << 0;
    QTest::addRow("047") << u"047"_s << 0;
    QTest::addRow("119") << u"119"_s << 0;
    QTest::addRow("1180") << u"1180"_s << 0;
    // Symbols, in any case: the symbol itself before a longer one it starts.
    QTest::addRow("ag") << u"ag"_s << 47;
    QTest::addRow("AG") << u"AG"_s << 47;
    QTest::addRow("aG") << u"aG"_s << 47;
    QTest::addRow("h") << u"h"_s << 1;
    QTest::addRow("s, not Si") << u"s"_s << 16;
    QTest::addRow("b, not Be") << u"b"_s << 5;
    QTest::addRow("i, not In") << u"i"_s << 53;
    QTest::addRow("a, the first symbol it starts") << u"a"_s << 13;
    QTest::addRow("x starts Xe") << u"x"_s << 54;
    QTest::addRow("uu starts Uun") << u"uu"_s << 110;
    QTest::addRow("uuh") << u"uuh"_s << 116;
    QTest::addRow("q, no symbol") << u"q"_s << 0;
    QTest::addRow("agx") << u"agx"_s << 0;
    // The start of a Greek name, without accents or case, σ and ς alike.
    QTest::addRow("σιδ") << u"σιδ"_s << 26;
    QTest::addRow("Σίδηρος") << u"Σίδηρος"_s << 26;
    QTest::addRow("σιδηροσ, medial sigma at the end") << u"σιδηροσ"_s << 26;
    QTest::addRow("χρυσοσ") << u"χρυσοσ"_s << 79;
    QTest::addRow("ΧΡΥΣΟΣ") << u"ΧΡΥΣΟΣ"_s << 79;
    QTest::addRow("χρυσός") << u"χρυσός"_s << 79;
    QTest::addRow("αργ, three names: the lowest") << u"αργ"_s << 13;
    QTest::addRow("αργο") << u"αργο"_s << 18;
    QTest::addRow("αργυ") << u"αργυ"_s << 47;
    QTest::addRow("ΆΡΓΥΡΟΣ") << u"ΆΡΓΥΡΟΣ"_s << 47;
    QTest::addRow("α, Άνθρακας") << u"α"_s << 6;
    QTest::addRow("νε, Νέο before Νεοδύμιο") << u"νε"_s << 10;
    QTest::addRow("νεοδ") << u"νεοδ"_s << 60;
    QTest::addRow("αινσταινιο, without diaeresis") << u"αινσταινιο"_s << 99;
    QTest::addRow("αϊνστάϊνιο") << u"αϊνστάϊνιο"_s << 99;
    QTest::addRow("νεπτ, the first of two names") << u"νεπτ"_s << 93;
    QTest::addRow("ς, a name's σ") << u"ς"_s << 21;
    // Symbols typed on the Greek layout, where no name starts so.
    QTest::addRow("Αγ, the keys of Ag") << u"Αγ"_s << 47;
    QTest::addRow("Άγ") << u"Άγ"_s << 47;
    QTest::addRow("Αθ, the keys of Au") << u"Αθ"_s << 79;
    QTest::addRow("ψθ, the keys of Cu") << u"ψθ"_s << 29;
    QTest::addRow("ηε, the keys of He") << u"ηε"_s << 2;
    QTest::addRow("ω, the key of V") << u"ω"_s << 23;
    QTest::addRow("θθ;, the keys of Uuq") << u"θθ;"_s << 114;
    QTest::addRow("σι, a name before the keys of Si") << u"σι"_s << 26;
    // Nothing.
    QTest::addRow("ξξξ") << u"ξξξ"_s << 0;
    QTest::addRow("4a") << u"4a"_s << 0;
    QTest::addRow("a4") << u"a4"_s << 0;
    QTest::addRow("emoji") << u"😀"_s << 0;
    QTest::addRow("control character") << u"\x01"_s << 0;
    QTest::addRow("a lone accent") << u"\u0301"_s << 0;
    QTest::addRow("Cyrillic а, like a Latin a") << u"а"_s << 0;
    QTest::addRow("blank") << u" "_s << 0;
    QTest::addRow("a name and a blank") << u"νεπτουνιο "_s << 0;
    QTest::addRow("empty") << QString() << 0;
    QTest::addRow("a name twice") << u"αργυροσαργυροσ"_s << 0;
    QTest::addRow("200 letters") << QString(200, u'α') << 0;
}

void TestPeriodicKeyboard::found()
{
    QFETCH(QString, typed);
    QFETCH(int, n);
    QCOMPARE(findElement(typed).value_or(0), n);
}

void TestPeriodicKeyboard::foundByNumberSymbolAndName_data()
{
    addElementButtonRows();
}

// Each element by its number, its symbol in either case and the first word of its Greek name, as its title gives
// them; the undiscovered places by number.
void TestPeriodicKeyboard::foundByNumberSymbolAndName()
{
    QFETCH(int, n);
    QCOMPARE(findElement(QString::number(n)).value_or(0), n);
    if (isUndiscovered(n))
        return;
    const auto [name, symbol] = nameAndSymbol(n);
    QVERIFY2(!symbol.isEmpty(), "the title gives no symbol");
    QCOMPARE(findElement(symbol).value_or(0), n);
    QCOMPARE(findElement(symbol.toUpper()).value_or(0), n);
    QCOMPARE(findElement(symbol.toLower()).value_or(0), n);
    static const QRegularExpression greek(u"^\\p{Greek}+$"_s);
    const QString word = name.section(u' ', 0, 0);
    if (greek.match(word).hasMatch()) {
        QCOMPARE(findElement(word).value_or(0), n);
        QCOMPARE(findElement(word.toUpper()).value_or(0), n);
    }
}

// The typed text keeps no more than the longest name: what follows could name nothing.
void TestPeriodicKeyboard::typedTextKeepsNoMoreThanAName()
{
    qsizetype longest = 0;
    for (int n = 1; n <= ElementCount; ++n)
        longest = std::max(longest, nameAndSymbol(n).first.size());
    TypedText typed;
    for (int i = 0; i < 200; ++i)
        typed.add(u"α");
    QVERIFY2(typed.text().size() <= longest,
             qPrintable(u"kept %1 characters; the longest name has %2"_s.arg(typed.text().size()).arg(longest)));
    typed.clear();
    QCOMPARE(typed.add(u"α").value_or(0), 6);
}

void TestPeriodicKeyboard::typing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("to");
    auto row = [](const char *name, int from, const QStringList &keys, int to) {
        QTest::addRow("Command%d %s to Command%d", from, name, to) << from << keys << to;
    };
    row("4 7", 1, {u"4"_s, u"7"_s}, 47);
    row("1 1 5", 1, {u"1"_s, u"1"_s, u"5"_s}, 115);
    row("4, pause, 7", 1, {u"4"_s, u"pause"_s, u"7"_s}, 7);
    row("4, Escape, 7", 1, {u"4"_s, u"Escape"_s, u"7"_s}, 7);
    row("a g", 1, {u"a"_s, u"g"_s}, 47);
    row("A G with Shift", 1, {u"shift A"_s, u"shift G"_s}, 47);
    row("σ ι δ", 1, {u"σ"_s, u"ι"_s, u"δ"_s}, 26);
    row("σ, dead key, ί δ", 1, {u"σ"_s, u"dead"_s, u"ί"_s, u"δ"_s}, 26);
    row("Α γ on the Greek layout", 1, {u"shift Α"_s, u"γ"_s}, 47);
    row("q names nothing", 47, {u"q"_s}, 47);
    row("a g x: x names nothing more", 1, {u"a"_s, u"g"_s, u"x"_s}, 47);
    row("a held, then g", 1, {u"a"_s, u"held a"_s, u"held a"_s, u"held a"_s, u"g"_s}, 47);
    row("emoji", 47, {u"😀"_s}, 47);
    row("emoji, then 4", 1, {u"😀"_s, u"4"_s}, 1);
    row("Ctrl+α, then ρ", 1, {u"ctrl α"_s, u"ρ"_s}, 37);
    row("bell character, then 4", 1, {u"\x07"_s, u"4"_s}, 4);
    row("a name too long, pause, a g", 1, QStringList(40, u"ξ"_s) << u"pause"_s << u"a"_s << u"g"_s, 47);
    row("4 7, then Tab", 1, {u"4"_s, u"7"_s, u"Tab"_s}, 48);
    row("4 7, then Right", 1, {u"4"_s, u"7"_s, u"Right"_s}, 48);
}

// Keys typed as a keyboard types them, with the focus on the table.
void TestPeriodicKeyboard::typing()
{
    QFETCH(int, from);
    QFETCH(QStringList, keys);
    QFETCH(int, to);
    focus(from);
    Keyboard(*m_window).type(keys);
    QCOMPARE(focused(), u"Command%1"_s.arg(to));
}

void TestPeriodicKeyboard::typedThenSpaceOpens()
{
    focus(1);
    Keyboard(*m_window).type({u"a"_s, u"g"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QWidget *detail = openDetailWindow();
    QVERIFY(detail);
    QCOMPARE(detail->windowTitle(), qs(element(47).WindowTitle));
}

void TestPeriodicKeyboard::keysOfOtherWindowsLeaveTable_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addRow("File menu open") << true;
    QTest::addRow("detail window active") << false;
}

// Keys that go to an open menu or to another window move nothing in the table and start no text there.
void TestPeriodicKeyboard::keysOfOtherWindowsLeaveTable()
{
    QFETCH(bool, menu);
    focus(1);
    QPointer<QWidget> elsewhere;
    if (menu) {
        QTest::keyClick(button(1), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        elsewhere = QApplication::activePopupWidget();
    } else {
        ShowElement(element(79));
        elsewhere = openDetailWindow();
        QVERIFY(elsewhere);
        elsewhere->activateWindow();
        QTRY_VERIFY(elsewhere->isActiveWindow());
    }
    Keyboard keyboard(*m_window);
    // To whatever has the keyboard: the menu, or the focus in the detail window.
    auto *menuShown = qobject_cast<QMenu *>(elsewhere.data());
    for (const QString &key : {u"4"_s, u"a"_s, u"g"_s}) {
        QWidget *target = menuShown ? menuShown : QApplication::focusWidget();
        QVERIFY(target && target->window() != m_window.get());
        QTest::keyClicks(target, key);
    }
    QCOMPARE(m_window->focusWidget()->objectName(), u"Command1"_s);
    if (menuShown) {
        menuShown->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    unloadDetailWindow();
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(focused(), u"Command1"_s);
    keyboard.type({u"7"_s});
    QCOMPARE(focused(), u"Command7"_s);
}

void TestPeriodicKeyboard::nameFollowsFocus_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("to");
    QTest::addRow("Command47 by Right") << 46 << QStringList{u"Right"_s} << 47;
    QTest::addRow("Command47 by typing ag") << 1 << QStringList{u"a"_s, u"g"_s} << 47;
    QTest::addRow("Command26 by typing σίδ") << 1 << QStringList{u"σ"_s, u"ί"_s, u"δ"_s} << 26;
    QTest::addRow("Command115 by typing 115") << 1 << QStringList{u"1"_s, u"1"_s, u"5"_s} << 115;
}

// As for Tab, the element's name shows beside its button, where the pointer would show it.
void TestPeriodicKeyboard::nameFollowsFocus()
{
    QFETCH(int, from);
    QFETCH(QStringList, keys);
    QFETCH(int, to);
    focus(from);
    QVERIFY(!QToolTip::isVisible());
    Keyboard(*m_window).type(keys);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(focused(), u"Command%1"_s.arg(to));
    if (isUndiscovered(to)) {
        // Past the wait a tip takes, as for the pointer, none shows.
        QTest::qWait(2 * tipWait());
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), button(to)->toolTip());
}

void TestPeriodicKeyboard::nameWaitEndsWithFocus_data()
{
    QTest::addColumn<bool>("toAnotherWindow");
    QTest::newRow("to a button the mouse focuses") << false;
    QTest::newRow("to another window") << true;
}

// A name the arrow asked for does not show once the focus has gone on before its wait ends.
void TestPeriodicKeyboard::nameWaitEndsWithFocus()
{
    QFETCH(bool, toAnotherWindow);
    focus(46);
    Keyboard(*m_window).type({u"Right"_s});
    QCOMPARE(focused(), u"Command47"_s);
    QWidget elsewhere;
    if (toAnotherWindow) {
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
    } else {
        button(26)->setFocus(Qt::MouseFocusReason);
    }
    QTest::qWait(2 * tipWait());
    QVERIFY(!QToolTip::isVisible());
}

void TestPeriodicKeyboard::focusMark_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 2.0}) {
        QTest::addRow("Command47 metal, magenta, scale %g", scale) << 47 << scale;
        QTest::addRow("Command2 nonmetal, yellow, scale %g", scale) << 2 << scale;
        QTest::addRow("Command5 metalloid, light cyan, scale %g", scale) << 5 << scale;
        QTest::addRow("Command115 undiscovered, green, scale %g", scale) << 115 << scale;
        QTest::addRow("Form2 Command1, the OK button, scale %g", scale) << 0 << scale;
    }
}

// The focused button is ringed, on each side, by a band at least two pixels wide whose every pixel differs from the
// same pixel of the button without focus by a contrast of at least 3; the button it leaves shows no mark.
void TestPeriodicKeyboard::focusMark()
{
    QFETCH(int, n);
    QFETCH(qreal, scale);
    QWidget *target = nullptr;
    if (n > 0) {
        target = button(n);
        focus(n == 1 ? 2 : n - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    } else {
        ShowElement(element(1));
        QWidget *detail = openDetailWindow();
        detail->activateWindow();
        QTRY_VERIFY(detail->isActiveWindow());
        target = detail->findChild<QPushButton *>(u"Command1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    const QImage focused = drawn(target, scale);
    target->clearFocus();
    const QImage plain = drawn(target, scale);
    QCOMPARE(focused.size(), plain.size());
    const int thickness = qRound(2 * scale);
    const QString gap = gapInMark(focused, plain, thickness, 3 * thickness);
    QVERIFY2(gap.isEmpty(), qPrintable(gap));
}

// Where the keyboard has not moved the focus yet, the platform's styles show none, and neither does the table: the
// first button, focused as the window opens, looks as it does without focus until a key moves the focus.
void TestPeriodicKeyboard::noMarkBeforeKeyboardUse()
{
    Form1 fresh;
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    fresh.activateWindow();
    QTRY_VERIFY(fresh.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), fresh.elementButton(1));
    const QImage opened = drawn(fresh.elementButton(1), 1);
    fresh.elementButton(2)->setFocus(Qt::OtherFocusReason);
    const QImage plain = drawn(fresh.elementButton(1), 1);
    QCOMPARE(opened, plain);
    QTest::keyClick(fresh.elementButton(2), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), fresh.elementButton(1));
    QVERIFY(drawn(fresh.elementButton(1), 1) != plain);
}

// F6 takes a keyboard user from the table into the detail window of the element just opened, onto OK, its one control
// that takes the keyboard, and back to that element in the table, wherever the focus had gone in the table since.
void TestPeriodicKeyboard::f6MovesBetweenWindows()
{
    // Nothing to move to: the keyboard stays.
    focus(47);
    QTest::keyClick(button(47), Qt::Key_F6);
    QVERIFY(m_window->isActiveWindow());
    QCOMPARE(focused(), u"Command47"_s);

    QTest::keyClick(button(47), Qt::Key_Space);
    QWidget *detail = openDetailWindow();
    QVERIFY(detail);
    QTRY_VERIFY(m_window->isActiveWindow());
    Keyboard(*m_window).type({u"Right"_s, u"Right"_s});
    QCOMPARE(focused(), u"Command49"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(detail->isActiveWindow());
    QCOMPARE(focused(), u"Command1"_s);
    QCOMPARE(QApplication::focusWidget()->window(), detail);
    // OK is the window's only control that takes the keyboard, and Escape does nothing there, as designed: the
    // window stays open with the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->window(), detail);
    QCOMPARE(focused(), u"Command1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(detail->isVisible() && detail->isActiveWindow());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(focused(), u"Command47"_s);
    // The table's keys work from there.
    Keyboard(*m_window).type({u"Right"_s});
    QCOMPARE(focused(), u"Command48"_s);
}

// From the information window F6 goes back to the table, where the focus was.
void TestPeriodicKeyboard::f6FromInformationWindow()
{
    focus(26);
    ShowAboutText();
    QWidget *info = shownWindow(u"Form02"_s);
    QVERIFY(info);
    QTRY_VERIFY(info->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(m_window->isActiveWindow());
    QCOMPARE(focused(), u"Command26"_s);
    unloadWindow(info);
}

QTEST_MAIN(TestPeriodicKeyboard)
#include "tst_periodic_keyboard.moc"
