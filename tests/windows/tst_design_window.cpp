// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small windows' common life: one instance, counted as unloaded the moment it closes, brought to the front each
// time it is asked for, with or without the keyboard focus; and where a self-centring window stands.
#include "common/design_button.h"
#include "common/design_window.h"
#include "common/placement.h"
#include "common/single_window.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

template <FocusOnShow focus>
class Probe : public DesignWindow {
public:
    Probe()
        : DesignWindow({u"Probe",
                        u"probe",
                        {0, 0, 3000, 1500},
                        {"Arial", 10},
                        DesignColour::fixed(255, 255, 255),
                        focus,
                        OpensAt::TopLeft})
    {
        addOkButton({u"Command1", u"OK", {150, 150, 900, 450}, DesignColour::fixed(200, 200, 200)});
    }
};
using QuietProbe = Probe<FocusOnShow::StaysWhereTheUserWorks>;
using ActiveProbe = Probe<FocusOnShow::MovesToTheWindow>;

template <typename Window>
QList<Window *> probes()
{
    QList<Window *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<Window *>(w))
            found.append(p);
    return found;
}

template <typename Window>
void unloadAll()
{
    for (Window *w : probes<Window>())
        w->close();
    QTRY_VERIFY(probes<Window>().isEmpty());
}

} // namespace

class TestDesignWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oneInstance();
    void closedCountsAsUnloadedAtOnce_data();
    void closedCountsAsUnloadedAtOnce();
    void broughtBackFromMinimized_data();
    void broughtBackFromMinimized();
    void focusMovesWhenDesignedTo();
    void keyboardHandedBackOnceAfterRestore();
    void releasedAtTheEnd();
    void frameCentredAndTitleOnScreen_data();
    void frameCentredAndTitleOnScreen();

private:
    std::unique_ptr<QWidget> m_main;
};

// The window the user works in, as the periodic table is.
void TestDesignWindow::initTestCase()
{
    m_main = std::make_unique<QWidget>();
    m_main->setObjectName(u"main"_s);
    m_main->resize(300, 200);
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void TestDesignWindow::cleanup()
{
    unloadAll<QuietProbe>();
    unloadAll<ActiveProbe>();
    m_main->activateWindow();
    QTRY_VERIFY(m_main->isActiveWindow());
}

void TestDesignWindow::oneInstance()
{
    QuietProbe &first = shownSingleWindow<QuietProbe>();
    QVERIFY(first.isVisible());
    QCOMPARE(&shownSingleWindow<QuietProbe>(), &first);
    QCOMPARE(probes<QuietProbe>().size(), 1);
}

void TestDesignWindow::closedCountsAsUnloadedAtOnce_data()
{
    addClosingRows();
}

// Asked for again before the event loop has deleted the closed window, it gives a new, visible one: nothing is
// written into the hidden window on its way out.
void TestDesignWindow::closedCountsAsUnloadedAtOnce()
{
    QFETCH(bool, byOkButton);
    QPointer<QuietProbe> closed = &shownSingleWindow<QuietProbe>();
    closeAsUser(closed, byOkButton);
    QVERIFY(closed);
    QVERIFY(closed->isUnloaded());
    QuietProbe &next = shownSingleWindow<QuietProbe>();
    QVERIFY(&next != closed.data());
    QVERIFY(next.isVisible());
    QVERIFY(!next.isUnloaded());
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(probes<QuietProbe>(), QList<QuietProbe *>{&next});
}

void TestDesignWindow::broughtBackFromMinimized_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addRow("normal") << false;
    QTest::addRow("maximized") << true;
}

void TestDesignWindow::broughtBackFromMinimized()
{
    QFETCH(bool, maximized);
    QuietProbe &window = shownSingleWindow<QuietProbe>();
    if (maximized)
        window.showMaximized();
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    QCOMPARE(&shownSingleWindow<QuietProbe>(), &window);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QCOMPARE(window.isMaximized(), maximized);
}

// A window designed to take the focus takes it back when asked for again. (That the other kind leaves the focus
// where it is shows only under a window manager: the offscreen platform activates every window it shows. The
// real-window tests check it.)
void TestDesignWindow::focusMovesWhenDesignedTo()
{
    ActiveProbe &active = shownSingleWindow<ActiveProbe>();
    QVERIFY(QTest::qWaitForWindowActive(&active));
    m_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    shownSingleWindow<ActiveProbe>();
    QTRY_COMPARE(QApplication::activeWindow(), &active);
}

// A restored window that keeps the focus where the user works gives the keyboard back when the window manager
// activates it after mapping it again, later than the restore; once only, so that the user can still activate it.
void TestDesignWindow::keyboardHandedBackOnceAfterRestore()
{
    QuietProbe &window = shownSingleWindow<QuietProbe>();
    m_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    shownSingleWindow<QuietProbe>();
    QVERIFY(!window.isMinimized());
    // The window manager's activation of the mapped window: the window has the keyboard for a moment.
    QSignalSpy focusMoves(qApp, &QGuiApplication::focusWindowChanged);
    window.activateWindow();
    QTRY_VERIFY(focusMoves.contains(QVariantList{QVariant::fromValue(window.windowHandle())}));
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    // The user's own activation, later, stays.
    focusMoves.clear();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTRY_VERIFY(!focusMoves.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &window);
}

// At the end of the run the windows still open and the icon they share go before the application object.
void TestDesignWindow::releasedAtTheEnd()
{
    QPointer<QuietProbe> quiet = &shownSingleWindow<QuietProbe>();
    QPointer<ActiveProbe> active = &shownSingleWindow<ActiveProbe>();
    // A window's own pop-up menus are top-level widgets too, and go with their window. The list of top-level widgets
    // comes in no set order: with many menus, some come after their window in it.
    QList<QPointer<QMenu>> menus;
    for (int n = 0; n < 30; ++n)
        menus.append(new QMenu(quiet));
    QVERIFY(QApplication::topLevelWidgets().contains(menus.first()));
    // The shared icon is the application object's child.
    const qsizetype childrenBefore = qApp->children().size();
    releaseWindows();
    QVERIFY(quiet.isNull());
    QVERIFY(active.isNull());
    QVERIFY(std::all_of(menus.begin(), menus.end(), [](const QPointer<QMenu> &menu) { return menu.isNull(); }));
    QCOMPARE(qApp->children().size(), childrenBefore - 1);
    QVERIFY(probes<QuietProbe>().isEmpty());
    // A window asked for afterwards is a new one, with its icon.
    QuietProbe &next = shownSingleWindow<QuietProbe>();
    QVERIFY(!next.windowIcon().isNull());
}

void TestDesignWindow::frameCentredAndTitleOnScreen_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QSize>("client");
    QTest::addRow("smaller than the screen") << QSize(300, 200);
    QTest::addRow("wider than the screen") << QSize(screen.width() + 200, 100);
    QTest::addRow("taller than the screen") << QSize(100, screen.height() + 300);
}

// Offscreen there is no window manager and so no frame: the client area is the frame.
void TestDesignWindow::frameCentredAndTitleOnScreen()
{
    QFETCH(QSize, client);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    const QRect placed = centredFrame(&window, client);
    QCOMPARE(placed.size(), client);
    if (client.width() <= screen.width())
        QVERIFY(qAbs(placed.center().x() - screen.center().x()) <= 1);
    else
        QCOMPARE(placed.left(), screen.left());
    if (client.height() <= screen.height())
        QVERIFY(qAbs(placed.center().y() - screen.center().y()) <= 1);
    else
        QCOMPARE(placed.top(), screen.top());
}

QTEST_MAIN(TestDesignWindow)
#include "tst_design_window.moc"
