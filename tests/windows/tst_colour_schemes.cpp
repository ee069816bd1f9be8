// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under a dark desktop colour scheme: each draws its client area exactly as under the light one it was
// designed in, so that no text ends up white on white or on a dark bar; the menu bar follows the desktop.
#include "common/design_window.h"
#include "data/element_table.h"
#include "detail/show_element.h"
#include "info/show_information.h"
#include "periodic/form1.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A dark scheme as desktops ship them (qt6ct's "darker" among them): light text on dark grey, white highlighted
// text, dark bevels.
QPalette darkScheme()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                     QPalette::HighlightedText, QPalette::ToolTipText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Dark, QColor(35, 35, 35));
    dark.setColor(QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// What each window's client area shows: the table's below its menu bar, silver in the detail window, the About text.
struct Shot {
    const char *name;
    std::function<QImage()> take;
};

QImage tableClientArea()
{
    Form1 table;
    table.show();
    if (!QTest::qWaitForWindowExposed(&table))
        return {};
    return table.centralWidget()->grab().toImage();
}

QImage detailWindow()
{
    ShowElement(element(47));
    QWidget *w = shownWindow(u"Form2"_s);
    return w ? w->grab().toImage() : QImage();
}

QImage informationWindow()
{
    ShowAboutText();
    QWidget *w = shownWindow(u"Form02"_s);
    return w ? w->grab().toImage() : QImage();
}

const Shot Shots[] = {
    {"Form1", tableClientArea},
    {"Form2", detailWindow},
    {"Form02", informationWindow},
};

} // namespace

class TestColourSchemes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void clientAreasAsDesigned_data();
    void clientAreasAsDesigned();
    void menuBarFollowsTheDesktop();

private:
    QPalette m_light;
};

void TestColourSchemes::initTestCase()
{
    m_light = QApplication::palette();
}

void TestColourSchemes::cleanup()
{
    releaseWindows();
    QApplication::setPalette(m_light);
}

void TestColourSchemes::clientAreasAsDesigned_data()
{
    QTest::addColumn<int>("shot");
    for (int i = 0; i < int(std::size(Shots)); ++i)
        QTest::newRow(Shots[i].name) << i;
}

// Made afresh under each scheme, as a program started under it makes them.
void TestColourSchemes::clientAreasAsDesigned()
{
    QFETCH(int, shot);
    const QImage light = Shots[shot].take();
    QVERIFY(!light.isNull());
    releaseWindows();
    QApplication::setPalette(darkScheme());
    const QImage dark = Shots[shot].take();
    QVERIFY(!dark.isNull());
    QCOMPARE(dark.size(), light.size());
    int differing = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            differing += light.pixel(x, y) != dark.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(u"%1 of %2 pixels differ under the dark scheme"_s.arg(differing).arg(
                                 light.width() * light.height())));
}

void TestColourSchemes::menuBarFollowsTheDesktop()
{
    QApplication::setPalette(darkScheme());
    Form1 table;
    QCOMPARE(table.menuBar()->palette().color(QPalette::Window), darkScheme().color(QPalette::Window));
    QCOMPARE(table.menuBar()->palette().color(QPalette::ButtonText), QColor(Qt::white));
}

QTEST_MAIN(TestColourSchemes)
#include "tst_colour_schemes.moc"
