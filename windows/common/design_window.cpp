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
#include <QWindow>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace {

// Long enough for a window manager to map and activate a restored window, short against a user's next move.
constexpr std::chrono::milliseconds HandBackLapse{1000};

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
    if (QGuiApplication::platformName() == u"wayland"_s)
        keepAboveTable();
}

void DesignWindow::keepAboveTable()
{
    QWidget *table = periodicTable();
    if (!table)
        return;
    // A window that belongs to another (its transient parent, given to the compositor when the window is mapped)
    // stays above that one, and showing or filling it again moves no keyboard focus.
    create();
    QWindow *parent = table->windowHandle();
    windowHandle()->setTransientParent(parent);
    // But it is minimized with the table, and no longer keeps the program running once the table closes: when either
    // happens it lets the table go and is mapped afresh as a window of its own.
    auto letGo = [this] {
        if (!windowHandle()->transientParent())
            return;
        windowHandle()->setTransientParent(nullptr);
        if (isVisible()) {
            hide();
            show();
        }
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
