// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program on the periodic-table window, maximized.
#include "common/accessibility.h"
#include "common/design_window.h"
#include "common/platform_messages.h"
#include "common/wayland_activation.h"
#include "common/x11_stacking.h"
#include "periodic/form1.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    dropPlatformNoise();
    // The menu bar stays in the window, where it was designed to be, and is never exported to a desktop's global menu
    // over D-Bus: the one other program it talks to is a screen reader, through Qt's accessibility bridge.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // The desktop knows the program by its menu entry's id: its icon and name for the running window, grouped with
    // the entry (the Wayland app id; on X11 the entry's StartupWMClass names the window class instead).
    QGuiApplication::setDesktopFileName(u"org.example.PeriodicTable"_s);
    // Before any window is made, so that a screen reader reads every label as designed.
    installAccessibility();
    // Before any window shows, so that the first click already counts as the user's.
    watchPressesForActivation();
    watchStackingOnX11();
    Form1 window;
    window.showMaximized();
    const int status = QApplication::exec();
    releaseWindows();
    return status;
}
