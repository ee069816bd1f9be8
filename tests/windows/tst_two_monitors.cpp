// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two monitors side by side, the right one at twice the scale: the detail and information windows open on the monitor
// the periodic table stands on, wherever the user has moved it, the detail window's frame at its top-left and the
// information window's centred; a detail window already open stays where it is.
#include "common/placement.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "support/shown_windows.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QScreen *monitor(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The table as the user leaves it: maximized on one monitor.
void maximizeOn(Form1 &table, QScreen *screen)
{
    table.showNormal();
    table.setScreen(screen);
    table.move(screen->geometry().topLeft());
    table.showMaximized();
    QTRY_COMPARE(table.screen(), screen);
}

// The detail window once a click on the element has shown it; null if it did not show.
QWidget *openElement(Form1 &table, int atomicNumber)
{
    QTest::mouseClick(table.elementButton(atomicNumber), Qt::LeftButton);
    return QTest::qWaitFor([] { return openDetailWindow() != nullptr; }) ? openDetailWindow() : nullptr;
}

// The information window once Help's first item has shown it; null if it did not show.
QWidget *openInformation(Form1 &table)
{
    table.menuBar()->actions().last()->menu()->actions().first()->trigger();
    return QTest::qWaitFor([] { return shownWindow(u"Form02"_s) != nullptr; }) ? shownWindow(u"Form02"_s) : nullptr;
}

} // namespace

class TestTwoMonitors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openOnTheTablesMonitor_data();
    void openOnTheTablesMonitor();
    void followTheTableOnceMoved();

private:
    std::unique_ptr<Form1> m_table;
};

void TestTwoMonitors::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(monitor(u"left"_s) && monitor(u"right"_s));
    // The primary monitor is the left one: where the table is not, a window placed on it is misplaced.
    QCOMPARE(QGuiApplication::primaryScreen(), monitor(u"left"_s));
    m_table = std::make_unique<Form1>();
}

void TestTwoMonitors::cleanup()
{
    unloadDetailWindow();
    unloadWindow(shownWindow(u"Form02"_s));
}

void TestTwoMonitors::openOnTheTablesMonitor_data()
{
    QTest::addColumn<QString>("monitorName");
    QTest::addRow("left, the primary") << u"left"_s;
    QTest::addRow("right, at twice the scale") << u"right"_s;
}

void TestTwoMonitors::openOnTheTablesMonitor()
{
    QFETCH(QString, monitorName);
    QScreen *screen = monitor(monitorName);
    maximizeOn(*m_table, screen);
    const QRect usable = usableArea(screen);

    QWidget *detail = openElement(*m_table, 1);
    QVERIFY(detail);
    QCOMPARE(detail->screen()->name(), screen->name());
    QCOMPARE(detail->frameGeometry().topLeft(), usable.topLeft());
    // The design's size in device-independent pixels, on either scale.
    QCOMPARE(detail->size(), QSize(608, 386));

    QWidget *information = openInformation(*m_table);
    QVERIFY(information);
    QCOMPARE(information->screen()->name(), screen->name());
    QVERIFY(usable.contains(information->frameGeometry()));
    const QPoint offCentre = information->frameGeometry().center() - usable.center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(u"the frame's centre is off by %1, %2"_s.arg(offCentre.x()).arg(offCentre.y())));
}

void TestTwoMonitors::followTheTableOnceMoved()
{
    QScreen *left = monitor(u"left"_s);
    QScreen *right = monitor(u"right"_s);
    maximizeOn(*m_table, left);
    QWidget *detail = openElement(*m_table, 26);
    QVERIFY(detail);
    const QPoint detailPlace = detail->frameGeometry().topLeft();

    maximizeOn(*m_table, right);
    QWidget *information = openInformation(*m_table);
    QVERIFY(information);
    QCOMPARE(information->screen()->name(), right->name());
    QVERIFY(usableArea(right).contains(information->frameGeometry()));
    // The open detail window shows the next element where it stands.
    QCOMPARE(openElement(*m_table, 8), detail);
    QCOMPARE(detail->frameGeometry().topLeft(), detailPlace);

    unloadDetailWindow();
    detail = openElement(*m_table, 8);
    QVERIFY(detail);
    QCOMPARE(detail->screen()->name(), right->name());
    QCOMPARE(detail->frameGeometry().topLeft(), usableArea(right).topLeft());
}

QTEST_MAIN(TestTwoMonitors)
#include "tst_two_monitors.moc"
