// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The opening steps the detail and information windows share, and their unloading.
#include "common/design_window.h"

#include "common/design_button.h"
#include "common/first_picture.h"
#include "common/placement.h"
#include "common/wayland_activation.h"
#include "common/window_icon.h"
#include "common/x11_stacking.h"

#include <QApplication>
#include <QCloseEvent>
#include <QList>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {

// Long enough for a window manager to map and activate a restored window, short against a user's next move.
constexpr std::chrono::milliseconds HandBackLapse{1000};

} // namespace

DesignWindow::DesignWindow(const WindowDesign &design) : m_focus(design.focus), m_opensAt(design.opensAt)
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
    // A tiling compositor (sway) floats a window that maps at a fixed size, as it floats a dialog, where it would
    // otherwise tile it beside the table. Once mapped the window keeps floating, and its size is the user's again.
    // Only where the compositor draws the frame: where Qt draws it (mutter, which does not tile), Qt 6.4 gives the
    // client area's size as the whole window's, and the compositor squeezes the window into it.
    if (onWayland() && compositorDrawsFrames()) {
        setFixedSize(size());
        m_fixedUntilShown = true;
    }
    // A window stays where the user put it, unless its monitor goes: then it comes back where it opens. Qt moves it to
    // another screen after this signal, keeping its place, which may be on no monitor now.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen *gone) {
        if (screen() == gone)
            QTimer::singleShot(0, this, &DesignWindow::placeOnTableScreen);
    });
}

void DesignWindow::placeOnTableScreen()
{
    setScreen(tableScreen());
    if (m_opensAt == OpensAt::TopLeft)
        move(usableArea(screen()).topLeft());
    else
        setGeometry(centredFrame(this, size()));
}

void DesignWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is made by now, not yet mapped; once its first picture has gone out with the fixed size, the size is
    // the user's.
    if (m_fixedUntilShown) {
        m_fixedUntilShown = false;
        afterFirstPicture(windowHandle(), this, [this] {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        });
    }
}

void DesignWindow::bringToFront()
{
    // A Wayland compositor alone stacks the windows, and brings one in front only by giving it the keyboard as well.
    if (onWayland()) {
        activateOnWayland(windowHandle());
        return;
    }
    if (isMinimized()) {
        // Restored by mapping it again, and by asking to activate it: mutter on X11 keeps a minimized window mapped,
        // and restores it only when it activates it. The activation comes later than this call, once the window
        // manager has mapped the window: the focus then returns to where it was. A window manager that does not
        // grant it leaves the focus where it is; the hand-back then lapses, so that a later activation by the user
        // stays.
        QWidget *working = QApplication::activeWindow();
        if (m_focus == FocusOnShow::StaysWhereTheUserWorks && working && working != this) {
            m_handBackTo = working;
            m_handBackUntil.setRemainingTime(HandBackLapse);
        }
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindowAsPressed(this);
    }
    if (m_focus == FocusOnShow::MovesToTheWindow)
        activateWindow();
    raise();
}

void DesignWindow::takeKeyboard()
{
    activateInFront(this);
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

void activateInFront(QWidget *window)
{
    if (onWayland()) {
        activateOnWayland(window->windowHandle());
        return;
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void releaseWindows()
{
    // Picked out before any goes: a window takes its own pop-ups with it, which are top-level widgets too.
    QList<DesignWindow *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *designWindow = qobject_cast<DesignWindow *>(window))
            windows.append(designWindow);
    qDeleteAll(windows);
    releaseProgramIcon();
}
