// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening steps the detail and information windows share, and their unloading.
#include "common/design_window.h"

#include "common/design_button.h"
#include "common/window_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace {

// Long enough for a window manager to map and activate a restored window, short against a user's next move.
constexpr std::chrono::milliseconds HandBackLapse{1000};
// On Wayland, Qt counts a window as no longer exposed when the compositor has not answered its repaint within a tenth
// of a second, which a busy compositor may also be late for. Unanswered for a second, the compositor hides the window.
// After a window is brought to the front, its repaint is watched for a second as well.
constexpr std::chrono::milliseconds HiddenAfter{1000};
constexpr std::chrono::milliseconds ComeBackLapse{1000};

bool onWayland()
{
    return QGuiApplication::platformName() == u"wayland"_s;
}

// The periodic table: the program's main window, if it shows.
QWidget *periodicTable()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(window) && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

DesignWindow::DesignWindow(const WindowDesign &design) : m_focus(design.focus)
{
    setObjectName(QStringView(design.name).toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringView(design.title).toString());
    setWindowIcon(programIcon());
    setFont(toFont(design.font));
    setPalette(designPalette());
    fillBackground(this, toColour(design.back));
    resize(toPixels(design.clientArea).size());
    if (m_focus == FocusOnShow::StaysWhereTheUserWorks)
        setAttribute(Qt::WA_ShowWithoutActivating);
    // On Wayland the compositor alone stacks the windows: raise() does nothing there.
    if (onWayland()) {
        create();
        windowHandle()->installEventFilter(this);
        keepAboveTable();
    }
}

void DesignWindow::keepAboveTable()
{
    QWidget *table = periodicTable();
    if (!table)
        return;
    // A window that belongs to another (its transient parent, given to the compositor when the window is mapped)
    // stays above that one, and showing or filling it again moves no keyboard focus.
    QWindow *parent = table->windowHandle();
    windowHandle()->setTransientParent(parent);
    // But it is minimized with the table, and no longer keeps the program running once the table closes: when either
    // happens it lets the table go and is mapped afresh as a window of its own.
    auto letGo = [this] {
        if (!windowHandle()->transientParent())
            return;
        windowHandle()->setTransientParent(nullptr);
        mapAfresh();
    };
    connect(parent, &QWindow::visibleChanged, this, [letGo](bool visible) {
        if (!visible)
            letGo();
    });
    connect(parent, &QWindow::windowStateChanged, this, [letGo](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            letGo();
    });
}

void DesignWindow::bringToFront()
{
    if (onWayland()) {
        comeForwardOnWayland();
        return;
    }
    if (isMinimized()) {
        // A window manager activates a window that comes back from its icon, once it has mapped it again, which is
        // later than this call: the focus returns to where it was when that activation arrives. A window manager
        // that does not activate it leaves the focus where it is; the hand-back then lapses, so that a later
        // activation by the user stays.
        QWidget *working = QApplication::activeWindow();
        if (m_focus == FocusOnShow::StaysWhereTheUserWorks && working && working != this) {
            m_handBackTo = working;
            m_handBackUntil.setRemainingTime(HandBackLapse);
        }
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    if (m_focus == FocusOnShow::MovesToTheWindow)
        activateWindow();
    raise();
}

void DesignWindow::takeKeyboard()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// A Wayland client can neither raise nor restore its windows, and is not told when the compositor minimizes one. But
// a window mapped afresh shows, over the table it belongs to; and a hidden window's repaints go unanswered, which Qt
// reports as the window no longer being exposed.
void DesignWindow::comeForwardOnWayland()
{
    // Not yet on the screen since it was mapped: it is on its way.
    if (!m_exposedSinceMapped)
        return;
    if (m_focus == FocusOnShow::MovesToTheWindow && !isActiveWindow()) {
        // Mapped afresh, it also takes the keyboard, where its design wants it to.
        mapAfresh();
        return;
    }
    if (!windowHandle()->isExposed()) {
        mapAfreshIfStillHidden();
        return;
    }
    // It seems to show: if the compositor has in fact minimized it, the repaint of what was just written into it goes
    // unanswered, and the window is mapped afresh then.
    m_comingForwardUntil.setRemainingTime(ComeBackLapse);
}

void DesignWindow::mapAfreshIfStillHidden()
{
    QTimer::singleShot(HiddenAfter, this, [this] {
        if (isVisible() && m_exposedSinceMapped && !windowHandle()->isExposed())
            mapAfresh();
    });
}

void DesignWindow::mapAfresh()
{
    if (!isVisible())
        return;
    m_exposedSinceMapped = false;
    m_comingForwardUntil = QDeadlineTimer();
    hide();
    show();
}

bool DesignWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (windowHandle()->isExposed())
            m_exposedSinceMapped = true;
        else if (isVisible() && m_exposedSinceMapped && !m_comingForwardUntil.hasExpired())
            mapAfreshIfStillHidden();
    }
    return QWidget::eventFilter(watched, event);
}

DesignButton *DesignWindow::addOkButton(const ButtonDesign &design)
{
    auto *ok = new DesignButton(design, this);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    return ok;
}

void DesignWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !m_handBackTo)
        return;
    // Activating the other window raises it too, under most window managers: this one is raised again after it.
    if (!m_handBackUntil.hasExpired()) {
        m_handBackTo->activateWindow();
        raise();
    }
    m_handBackTo.clear();
}

void DesignWindow::closeEvent(QCloseEvent *event)
{
    m_unloaded = true;
    event->accept();
}

void releaseWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<DesignWindow *>(window))
            delete window;
    releaseProgramIcon();
}
