// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads through Qt's accessibility interfaces (element buttons, the detail window's values under
// their captions, OK buttons, windows, menus, the information text, the notification of the element shown, windows
// complete when they first show) and what a keyboard user sees: the name that Tab shows, and the menus that F10 and
// Alt open.
#include "common/accessibility.h"
#include "common/design_label.h"
#include "data/element_table.h"
#include "detail/show_element.h"
#include "info/show_information.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The name and the symbol an element's title carries: " Άργυρος    (Ag)".
std::pair<QString, QString> nameAndSymbol(int n)
{
    static const QRegularExpression title(u"^ (.*\\S) +\\((\\w+)\\) ?$"_s);
    const QRegularExpressionMatch m = title.match(qs(element(n).WindowTitle));
    return {m.captured(1), m.captured(2)};
}

// The class a sighted user reads from a button's colour: the legend's word of that colour, in the singular.
QString classByColour(const Form1 &table, const ElementButton *button)
{
    static const QHash<QString, QString> singular{
        {u"Μέταλλα"_s, u"μέταλλο"_s}, {u"Αμέταλλα"_s, u"αμέταλλο"_s}, {u"Επαμφοτερίζοντα"_s, u"επαμφοτερίζον"_s}};
    for (int n = 26; n <= 28; ++n) {
        const auto *legend = table.findChild<DesignLabel *>(u"Label%1"_s.arg(n));
        if (legend && legend->backColour() == button->backColour())
            return singular.value(legend->text().trimmed(), u"(no singular for %1)"_s.arg(legend->text()));
    }
    return {};
}

// The text a reader goes through, all of it.
QString readText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : u"(no text interface)"_s;
}

// How a control of the controls test is reached.
enum class Opened { Nothing, Element, AboutText, AuthorNote };

// What a small window holds at the moment it is first shown: its title and its Label1's text.
class FirstShow : public QObject {
public:
    explicit FirstShow(const QString &window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstShow() override { qApp->removeEventFilter(this); }

    bool seen = false;
    QString title;
    QString name;
    QString label1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !seen && watched->objectName() == m_window) {
            auto *w = static_cast<QWidget *>(watched);
            seen = true;
            title = w->windowTitle();
            name = accessible(w)->text(QAccessible::Name);
            label1 = w->findChild<QLabel *>(u"Label1"_s)->text();
        }
        return false;
    }

private:
    QString m_window;
};

// The detail window's notification, the one child of its kind.
QAccessibleInterface *notificationOf(QWidget *detail)
{
    QAccessibleInterface *window = accessible(detail);
    QAccessibleInterface *found = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Notification) {
            if (found)
                return nullptr;
            found = window->child(i);
        }
    }
    return found;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void elementButtons_data();
    void elementButtons();
    void pressOpensElement_data();
    void pressOpensElement();
    void detailValues_data();
    void detailValues();
    void controls_data();
    void controls();
    void menus_data();
    void menus();
    void tabShowsName_data();
    void tabShowsName();
    void menusFromKeyboard_data();
    void menusFromKeyboard();
    void completeWhenFirstShown_data();
    void completeWhenFirstShown();
    void notifiesElementShown_data();
    void notifiesElementShown();

private:
    std::unique_ptr<Form1> m_window;
};

void TestAccessibility::initTestCase()
{
    installAccessibility();
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAccessibility::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    unloadWindow(shownWindow(u"Form2"_s));
    unloadWindow(shownWindow(u"Form02"_s));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestAccessibility::elementButtons_data()
{
    addElementButtonRows();
}

// Read as name, number and the class its colour shows, in one utterance: no description (the tooltip, which Qt
// would offer in its place, is the name again), with the action that presses it.
void TestAccessibility::elementButtons()
{
    QFETCH(int, n);
    const bool undiscovered = isUndiscovered(n);
    auto *element = m_window->findChild<ElementButton *>(u"Command%1"_s.arg(n));
    QAccessibleInterface *button = accessible(element);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    const QString name = nameAndSymbol(n).first;
    QCOMPARE(button->text(QAccessible::Name),
             undiscovered ? u"Δεν έχει ανακαλυφθεί ακόμα, %1"_s.arg(n)
                          : u"%1, %2, %3"_s.arg(name).arg(n).arg(classByColour(*m_window, element)));
    QCOMPARE(button->text(QAccessible::Description), QString());

    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::pressOpensElement_data()
{
    QTest::addColumn<int>("n");
    for (int n : {47, 115})
        QTest::addRow("Command%d", n) << n;
}

// A screen reader presses a button through its action, and the element opens as on a click.
void TestAccessibility::pressOpensElement()
{
    QFETCH(int, n);
    QAccessibleInterface *button = accessible(m_window->elementButton(n));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Qt presses it as the mouse does, down and, a moment later, up.
    QTRY_VERIFY(shownWindow(u"Form2"_s));
    QCOMPARE(accessible(shownWindow(u"Form2"_s))->text(QAccessible::Name), qs(element(n).WindowTitle));
}

void TestAccessibility::detailValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("f");
    QTest::addColumn<QString>("value");
    // Silver's values, each as the window shows it, but for the blanks at its ends and for the raised codes, which
    // are read as the digits and minus they stand for, a power after its number with "εις την".
    for (int f = 1; f <= FieldCount; ++f) {
        QString value = storedText(47, f).trimmed();
        if (f == 7)
            value = u"Kr  4d10  5s1"_s;
        if (f == 17)
            value = u"630*10 εις την 3"_s;
        QTest::addRow("silver Label%d", f) << 47 << f << value;
    }
    QTest::addRow("chromium Label7") << 24 << 7 << u"Ar  3d5 4s1"_s;
    QTest::addRow("chromium Label17") << 24 << 17 << u"77.4*10 εις την 3"_s;
    QTest::addRow("sulfur Label7") << 16 << 7 << u"Ne  3s2 3p4"_s;
    QTest::addRow("sulfur Label17") << 16 << 17 << u"5*10 εις την -18"_s;
    QTest::addRow("hydrogen's dash Label17") << 1 << 17 << u"-"_s;
    QTest::addRow("undiscovered Label4") << 115 << 4 << QString();
}

// Each value is named by the caption standing above it and its value together, reads its value, and is labelled by
// that caption, which reads as its own text but is hidden from readers: the value speaks for it.
void TestAccessibility::detailValues()
{
    QFETCH(int, n);
    QFETCH(int, f);
    QFETCH(QString, value);
    ShowElement(element(n));
    QWidget *detail = shownWindow(u"Form2"_s);
    QVERIFY(detail);
    QAccessibleInterface *label = accessible(detail->findChild<QWidget *>(u"Label%1"_s.arg(f)));
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QVERIFY(label->state().readOnly);
    const QString caption = fieldCaption(f).simplified();
    QCOMPARE(label->text(QAccessible::Name), value.isEmpty() ? caption : caption + u' ' + value);
    QVERIFY(!label->state().invisible);
    QCOMPARE(label->text(QAccessible::Value), value);
    QCOMPARE(readText(label), value);

    const auto labelledBy = label->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QAccessibleInterface *captionLabel = labelledBy.first().first;
    QCOMPARE(captionLabel->text(QAccessible::Name), fieldCaption(f).trimmed());
    QCOMPARE(readText(captionLabel), fieldCaption(f).trimmed());
    QCOMPARE(captionLabel->text(QAccessible::Value), QString());
    QVERIFY(captionLabel->state().invisible);
    const auto labels = captionLabel->relations(QAccessible::Labelled);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first, label);
    // The window reads its values among its children, as a reader walking the window finds them.
    QVERIFY(accessible(detail)->indexOfChild(label) >= 0);
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<Opened>("opened");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QString title = m_window->windowTitle();
    QTest::addRow("Form1") << Opened::Nothing << u"Form1"_s << QString() << QAccessible::Window << title << QString();
    QTest::addRow("Form1 Label1 heading") << Opened::Nothing << u"Form1"_s << u"Label1"_s << QAccessible::StaticText
                                          << u"ΠΕΡΙΟΔΙΚΟΣ     ΠΙΝΑΚΑΣ"_s << u"ΠΕΡΙΟΔΙΚΟΣ     ΠΙΝΑΚΑΣ"_s;
    QTest::addRow("Form1 Label26 legend")
        << Opened::Nothing << u"Form1"_s << u"Label26"_s << QAccessible::StaticText << u"Μέταλλα"_s << u"Μέταλλα"_s;
    QTest::addRow("Form2") << Opened::Element << u"Form2"_s << QString() << QAccessible::Dialog << u" Άργυρος    (Ag)"_s
                           << QString();
    QTest::addRow("Form2 Command1") << Opened::Element << u"Form2"_s << u"Command1"_s << QAccessible::Button << u"OK"_s
                                    << QString();
    QTest::addRow("Form02") << Opened::AboutText << u"Form02"_s << QString() << QAccessible::Window
                            << u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)"_s << QString();
    // The Greek capitals omicron and kappa.
    QTest::addRow("Form02 Command1") << Opened::AboutText << u"Form02"_s << u"Command1"_s << QAccessible::Button
                                     << u"ΟΚ"_s << QString();
    const QString about =
        u"Περνώντας το ποντίκι πανω από το σύμβολο κάθε στοιχείου  βλέπεις το όνομα του.  Αν πατήσεις"
        u" πανω σε κάποιο στοιχείο θα εμφανιστεί μια νέα οθόνη με πληροφορίες για το στοιχείο αυτό . "
        u"Οι πληροφορίες για τα στοιχεία έχουν παρθεί απο διάφορες πηγές και έχουν ελεγχθεί αρκετά "
        u"ώστε να μην υπάρχουν λάθη. Στις αριθμητικές τιμές η υποδιαστολή δηλώνεται με τελεία(.) . "
        u"Οι μαζικοί αριθμοί που βρίσκονται σε παρένθεση ανήκουν σε ισότοπα με  ποσοστό μικρότερο του "
        u"10% το καθένα. Για οτιδήποτε έχει σχέση με το πρόγραμμα μπορείς να επικοινωνήσεις μαζί μου "
        u"στην ηλεκτρονική διεύθυνση: plastonios@example.org   Το πρόγραμμα δίνεται ελεύθερα για "
        u"μάθηση και διδασκαλία, όπως είναι, χωρίς καμία εγγύηση."_s;
    QTest::addRow("Form02 Label1 about") << Opened::AboutText << u"Form02"_s << u"Label1"_s << QAccessible::StaticText
                                         << about << about;
    const QString author =
        u"Με λένε Πλαστόνιο και είμαι χημικός. Σπούδασα Χημεία στο Πανεπιστήμιο Αθηνών και αργότερα "
        u"παρακολούθησα μεταπτυχιακά μαθήματα διδακτικής των φυσικών επιστημών. Από το 1984 διδάσκω "
        u"χημεία και φυσική σε γυμνάσια και λύκεια, όπου προσπαθώ να κάνω τα μαθήματα πιο ζωντανά για "
        u"τους μαθητές μου. Με τους υπολογιστές ασχολούμαι από το 1991, και γράφω μικρά εκπαιδευτικά "
        u"προγράμματα σαν κι αυτό για την τάξη μου."_s;
    QTest::addRow("Form02 Label1 author")
        << Opened::AuthorNote << u"Form02"_s << u"Label1"_s << QAccessible::StaticText << author << author;
}

// Windows are named by their titles, OK buttons by their captions, and labels outside the detail window read as
// they show, their name and their text alike.
void TestAccessibility::controls()
{
    QFETCH(Opened, opened);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, text);
    if (opened == Opened::Element)
        ShowElement(element(47));
    else if (opened == Opened::AboutText)
        ShowAboutText();
    else if (opened == Opened::AuthorNote)
        ShowAuthorNote();
    QWidget *w = shownWindow(window);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(control.isEmpty() ? w : w->findChild<QWidget *>(control));
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (role == QAccessible::StaticText) {
        QCOMPARE(readText(iface), text);
        QCOMPARE(iface->relations().size(), 0);
    }
    if (role == QAccessible::Button)
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addRow("μνΑ") << u"μνΑ"_s << u"Αρχείο"_s
                         << QStringList{u"Εκτύπωση…"_s, u"Αποθήκευση ως PDF…"_s, u"Έξοδος"_s};
    QTest::addRow("μνΒ") << u"μνΒ"_s << u"Βοήθεια"_s
                         << QStringList{u"Πληροφορίες για το πρόγραμμα"_s, u"Ποιος το δημιούργησε"_s};
}

// The menu bar reads each menu's title; the open menu reads its title and its items, and a separator as one.
void TestAccessibility::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QAccessibleInterface *bar = accessible(m_window->menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QStringList titles;
    for (int i = 0; i < bar->childCount(); ++i)
        titles << bar->child(i)->text(QAccessible::Name);
    QVERIFY2(titles.contains(title), qPrintable(titles.join(u", "_s)));

    auto *popup = m_window->findChild<QMenu *>(menu);
    QVERIFY(popup);
    m_window->menuBar()->setActiveAction(popup->menuAction());
    QTRY_VERIFY(popup->isVisible());
    QAccessibleInterface *open = accessible(popup);
    QCOMPARE(open->role(), QAccessible::PopupMenu);
    QCOMPARE(open->text(QAccessible::Name), title);
    QStringList read;
    for (int i = 0; i < open->childCount(); ++i) {
        if (open->child(i)->role() == QAccessible::Separator)
            continue;
        QCOMPARE(open->child(i)->role(), QAccessible::MenuItem);
        read << open->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(read, items);
    popup->close();
    QTRY_VERIFY(!popup->isVisible());
}

void TestAccessibility::tabShowsName_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("tip");
    QTest::addRow("Command47 by Tab") << 46 << Qt::Key_Tab << 47 << u" Άργυρος "_s;
    QTest::addRow("Command47 by Backtab") << 48 << Qt::Key_Backtab << 47 << u" Άργυρος "_s;
    QTest::addRow("Command1 by Tab from 118") << 118 << Qt::Key_Tab << 1 << u" Υδρογόνο "_s;
    QTest::addRow("Command118 by Backtab from 1") << 1 << Qt::Key_Backtab << 118 << u"Ununoctium"_s;
    QTest::addRow("Command115 by Tab") << 114 << Qt::Key_Tab << 115 << QString();
    QTest::addRow("Command117 by Backtab") << 118 << Qt::Key_Backtab << 117 << QString();
}

// Tab and Backtab show the name that the pointer shows, until Escape; the tip of the button left behind goes, and
// the undiscovered places show none.
void TestAccessibility::tabShowsName()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    QFETCH(QString, tip);
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    // Focus the key did not move shows nothing, as when the window gives its first button the focus.
    m_window->elementButton(from)->setFocus(Qt::OtherFocusReason);
    QTest::qWait(2 * tipWait());
    QVERIFY(!QToolTip::isVisible());
    // There and back by the keys, so that the button left behind shows its own tip first.
    QTest::keyClick(m_window->elementButton(from), key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::focusWidget(), m_window->elementButton(from));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), m_window->elementButton(from)->toolTip());
    QTest::keyClick(m_window->elementButton(from), key);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::focusWidget(), m_window->elementButton(to));
    // Not at once, as for the pointer: a held key passes over the buttons, and the tip left behind goes.
    QVERIFY(!QToolTip::isVisible());
    if (tip.isEmpty()) {
        QTest::qWait(2 * tipWait());
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // Escape puts it away and leaves the focus where it is.
    QTest::keyClick(m_window->elementButton(to), Qt::Key_Escape);
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(QApplication::focusWidget(), m_window->elementButton(to));
}

void TestAccessibility::menusFromKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("menu");
    QTest::addRow("F10") << QList<int>{Qt::Key_F10} << u"μνΑ"_s;
    QTest::addRow("Alt, Down") << QList<int>{Qt::Key_Alt, Qt::Key_Down} << u"μνΑ"_s;
    QTest::addRow("Alt, Right, Down") << QList<int>{Qt::Key_Alt, Qt::Key_Right, Qt::Key_Down} << u"μνΒ"_s;
    QTest::addRow("F10, Right") << QList<int>{Qt::Key_F10, Qt::Key_Right} << u"μνΒ"_s;
}

// F10, or Alt and then the arrows, open the menus from the table, as in the desktop's other programs.
void TestAccessibility::menusFromKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, menu);
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    m_window->elementButton(1)->setFocus();
    for (int key : keys) {
        QWidget *target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        if (key == Qt::Key_Alt) {
            QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(target, Qt::Key_Alt);
        } else {
            QTest::keyClick(target, Qt::Key(key));
        }
    }
    auto *expected = m_window->findChild<QMenu *>(menu);
    QTRY_VERIFY(expected->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), expected);
    expected->close();
    QTRY_VERIFY(!expected->isVisible());
}

void TestAccessibility::completeWhenFirstShown_data()
{
    QTest::addColumn<Opened>("opened");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label1");
    QTest::addRow("Command47") << Opened::Element << 47 << u"Form2"_s << u" Άργυρος    (Ag)"_s << u" αρχαιότητα"_s;
    QTest::addRow("Command115") << Opened::Element << 115 << u"Form2"_s << u" Δεν έχει ανακαλυφθεί ακόμα "_s << u" "_s;
    QTest::addRow("About text") << Opened::AboutText << 0 << u"Form02"_s
                                << u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)"_s << u"Περνώντας το ποντίκι"_s;
    QTest::addRow("author note") << Opened::AuthorNote << 0 << u"Form02"_s
                                 << u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)"_s << u"Με λένε Πλαστόνιο"_s;
}

// A window made afresh shows already filled: the window manager and a reader meet its title and text, never an empty
// title or a label reading "Label1".
void TestAccessibility::completeWhenFirstShown()
{
    QFETCH(Opened, opened);
    QFETCH(int, n);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QString, label1);
    FirstShow shown(window);
    if (opened == Opened::Element)
        ShowElement(element(n));
    else if (opened == Opened::AboutText)
        ShowAboutText();
    else
        ShowAuthorNote();
    QVERIFY(shown.seen);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.name, title);
    QVERIFY2(shown.label1.startsWith(label1), qPrintable(shown.label1));
}

void TestAccessibility::notifiesElementShown_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QString>("message");
    QTest::addRow("Command47") << QList<int>{47} << u"Άργυρος (Ag)"_s;
    QTest::addRow("Command47, then Command79") << QList<int>{47, 79} << u"Χρυσός (Au)"_s;
    QTest::addRow("Command79, then Command115") << QList<int>{79, 115} << u"Δεν έχει ανακαλυφθεί ακόμα"_s;
}

// The detail window holds one notification, read as the element it shows, showing for a reader and taking no room on
// the screen. (That it tells a reader when it shows anew, whatever has the focus, only a reader on the accessibility
// bus can hear: offscreen, Qt passes no accessibility event on. The screen_reader test listens.)
void TestAccessibility::notifiesElementShown()
{
    QFETCH(QList<int>, elements);
    QFETCH(QString, message);
    for (int n : elements)
        ShowElement(element(n));
    QWidget *detail = shownWindow(u"Form2"_s);
    QVERIFY(QTest::qWaitForWindowExposed(detail));
    QAccessibleInterface *notification = notificationOf(detail);
    QVERIFY(notification);
    QCOMPARE(notification->text(QAccessible::Name), message);
    QVERIFY(!notification->state().invisible);
    QVERIFY(notification->rect().isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
