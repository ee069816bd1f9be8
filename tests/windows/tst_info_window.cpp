// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The information window: its design, the two texts, and its life from the Help commands to OK.
#include "common/design.h"
#include "common/design_label.h"
#include "info/info_texts.h"
#include "info/show_information.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Searches all top-level widgets for the object name Form02 and returns null when there is none.
// Finding a second one aborts the run, so any test that calls this also checks that no stale
// information window is still around.
QWidget *informationWindow()
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"Form02"_s) {
            if (found)
                qFatal("two information windows");
            found = w;
        }
    }
    return found;
}

// Reads Label1 of the current information window without null checks, so a text must already have
// been shown.
QString shownText()
{
    return informationWindow()->findChild<DesignLabel *>(u"Label1"_s)->text();
}

// Only this prefix of the About text is checked exactly; aboutText treats everything after it as
// the separate terms sentence.
const QString AboutOpening = u"Περνώντας το ποντίκι πανω από το σύμβολο κάθε "
                             u"στοιχείου  βλέπεις το όνομα του.  Αν πατήσεις πανω σε κάποιο στοιχείο "
                             u"θα εμφανιστεί μια νέα οθόνη με πληροφορίες για το στοιχείο αυτό . "
                             u"Οι πληροφορίες για τα στοιχεία έχουν παρθεί απο διάφορες πηγές και "
                             u"έχουν ελεγχθεί αρκετά ώστε να μην υπάρχουν λάθη. Στις αριθμητικές τιμές"
                             u" η υποδιαστολή δηλώνεται με τελεία(.) . Οι μαζικοί αριθμοί που βρίσκονται "
                             u"σε παρένθεση ανήκουν σε ισότοπα με  ποσοστό μικρότερο του 10% το καθένα."
                             u" Για οτιδήποτε έχει "
                             u"σχέση με το πρόγραμμα μπορείς να επικοινωνήσεις μαζί μου στην ηλεκτρονική διεύθυνση: "
                             u"plastonios@example.org   "_s;

// Goes by the character's Unicode script, so blanks, digits and punctuation never count as Greek.
bool isGreek(QChar c)
{
    return c.script() == QChar::Script_Greek;
}

} // namespace

class TestInfoWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, so the next one starts without an information window; tests that
    // closed the window themselves leave null here.
    void cleanup() { unloadWindow(informationWindow()); }
    void design();
    void aboutText();
    void authorNote();
    void oneWindowForBothTexts();
    void sameCommandAgainKeepsText();
    void onlyTheTextChanges();
    void okUnloadsAndNextCommandCentresAgain_data();
    void okUnloadsAndNextCommandCentresAgain();
    void helpRightAfterUnload_data();
    void helpRightAfterUnload();
};

void TestInfoWindow::design()
{
    ShowAboutText();
    QWidget *w = informationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)"_s);
    // At 15 twips per pixel, 5655 / 15 = 377 and 4440 / 15 = 296.
    QCOMPARE(w->size(), QSize(377, 296)); // 5655 x 4440 twips
    // Compared against the running palette's HighlightedText, so the expectation follows the
    // platform rather than a fixed colour.
    QCOMPARE(w->palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::HighlightedText));
    QCOMPARE(QFontInfo(w->font()).family(), u"Liberation Sans"_s);
    QCOMPARE(w->font().pointSizeF(), 12.0);
    const QImage icon(u":/icon.png"_s);
    // Rendered at 72 pixels and converted to the resource image's format, so pixel data are
    // compared rather than storage formats.
    QCOMPARE(w->windowIcon().pixmap(72).toImage().convertToFormat(icon.format()), icon);

    auto *label = w->findChild<DesignLabel *>(u"Label1"_s);
    QCOMPARE(label->geometry(), QRect(24, 8, 329, 257));
    // Only the horizontal-centre flag is tested; any other horizontal alignment passes.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), false);
    QCOMPARE(label->font().pointSizeF(), 10.5);
    QCOMPARE(label->foreColour(), QColor(0, 0, 0));

    const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QPushButton *ok = buttons.first();
    QCOMPARE(ok->objectName(), u"Command1"_s);
    QCOMPARE(ok->text(), u"\u039F\u039A"_s); // Greek capitals omicron and kappa
    // The Greek caption looks like the Latin pair, so this guard catches a Latin caption that
    // would pass by eye.
    QVERIFY(ok->text() != u"OK"_s);
    QCOMPARE(ok->geometry(), QRect(88, 264, 129, 25));
    QCOMPARE(ok->font().pointSizeF(), 12.0);
    QVERIFY(!ok->isDefault());
}

void TestInfoWindow::aboutText()
{
    ShowAboutText();
    const QString text = shownText();
    QVERIFY2(text.startsWith(AboutOpening), qPrintable(text));
    // The terms of use close it: one Greek sentence of its own.
    const QString terms = text.mid(AboutOpening.size());
    // The prefix ends in blanks, so a Greek first character here means the terms begin exactly
    // where AboutOpening ends, with no extra blank.
    QVERIFY(terms.size() > 20);
    QVERIFY(isGreek(terms.at(0)));
    QVERIFY(terms.endsWith(u'.'));
}

void TestInfoWindow::authorNote()
{
    ShowAuthorNote();
    const QString text = shownText();
    QVERIFY(text.contains(u"Πλαστόνιο"_s));
    QVERIFY(text.size() > 200);
    QVERIFY(!text.startsWith(u' ') && !text.endsWith(u' '));
    QVERIFY(!text.contains(u"  "_s)); // the pieces meet with exactly one blank
}

void TestInfoWindow::oneWindowForBothTexts()
{
    ShowAboutText();
    // QPointer goes null if the window is deleted, so the identity check below also shows that
    // switching texts did not replace the window.
    QPointer<QWidget> first = informationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Moving by (30, 20) lets the next position check show that a second Help command neither
    // recentres nor recreates the window.
    first->move(first->pos() + QPoint(30, 20));
    const QPoint moved = first->pos();
    ShowAuthorNote();
    QCOMPARE(informationWindow(), first.data());
    QCOMPARE(first->pos(), moved);
    QVERIFY(shownText().contains(u"Πλαστόνιο"_s));
    ShowAboutText();
    QVERIFY(shownText().startsWith(AboutOpening));
}

void TestInfoWindow::sameCommandAgainKeepsText()
{
    ShowAuthorNote();
    const QString note = shownText();
    ShowAuthorNote();
    QCOMPARE(shownText(), note);
}

// Switching texts changes what Label1 shows and nothing else in the window.
void TestInfoWindow::onlyTheTextChanges()
{
    ShowAboutText();
    QWidget *w = informationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect labelArea = w->findChild<DesignLabel *>(u"Label1"_s)->geometry();
    // Both grabs cover the whole window. After checking that the label area changed, both copies
    // have that area painted black, so the final equality covers only everything else.
    QImage before = w->grab().toImage();
    ShowAuthorNote();
    QImage after = w->grab().toImage();
    QVERIFY(before.copy(labelArea) != after.copy(labelArea));
    QPainter(&before).fillRect(labelArea, Qt::black);
    QPainter(&after).fillRect(labelArea, Qt::black);
    QCOMPARE(after, before);
}

void TestInfoWindow::okUnloadsAndNextCommandCentresAgain_data()
{
    // Supplies the byOkButton column fetched below, one row per way of closing.
    addClosingRows();
}

void TestInfoWindow::okUnloadsAndNextCommandCentresAgain()
{
    QFETCH(bool, byOkButton);
    ShowAuthorNote();
    QPointer<QWidget> first = informationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->frameGeometry().center(), first->screen()->availableGeometry().center());
    // Once moved to (10, 10), the second window can be centred only if it is placed anew rather
    // than reused.
    first->move(10, 10);
    closeAsUser(first, byOkButton);
    // Deletion may wait for the event loop, so QTRY_VERIFY processes events until the pointer
    // clears.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!informationWindow());

    ShowAboutText();
    QWidget *second = informationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->frameGeometry().center(), second->screen()->availableGeometry().center());
    QVERIFY(shownText().startsWith(AboutOpening));
}

void TestInfoWindow::helpRightAfterUnload_data()
{
    // Reuses the same closing rows, so both ways of closing are tried here as well.
    okUnloadsAndNextCommandCentresAgain_data();
}

// A Help item chosen before the event loop has discarded the closed window opens a new, visible one.
void TestInfoWindow::helpRightAfterUnload()
{
    QFETCH(bool, byOkButton);
    ShowAboutText();
    QPointer<QWidget> closed = informationWindow();
    closeAsUser(closed, byOkButton);
    // No events run between closing and this call, so the closed window may still be a top-level
    // Form02. informationWindow() would then abort on two matches, which is why shownWindow is
    // used until the old one is gone.
    ShowAuthorNote();
    QWidget *shown = shownWindow(u"Form02"_s);
    QVERIFY(shown);
    QVERIFY(shown != closed.data());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(informationWindow(), shown);
    // The expected text is built from the same AuthorNotePieces the program uses, so it tracks
    // those pieces rather than a copied string.
    QCOMPARE(shownText(), info::joined(info::AuthorNotePieces));
}

QTEST_MAIN(TestInfoWindow)
#include "tst_info_window.moc"
