// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The single, application-wide instance of a window that unloads when it is closed: made on first use, made afresh
// after it was closed, filled, and then shown or brought to the front each time it is asked for.
#pragma once

#include "common/design_window.h"

#include <QPointer>

#include <concepts>
#include <functional>

// Where the one instance is kept, for each kind of window.
template <std::derived_from<DesignWindow> Window>
QPointer<Window> &singleInstance()
{
    static QPointer<Window> window;
    return window;
}

// The window while it is open; null before its first use and once it is closed.
template <std::derived_from<DesignWindow> Window>
Window *openSingleWindow()
{
    Window *window = singleInstance<Window>();
    return window && !window->isUnloaded() ? window : nullptr;
}

// `fill` writes what the window is to show. A new window is filled before it first shows, so that the window manager
// and a screen reader meet it complete, never with an empty title; an open one is filled before it comes to the front.
template <std::derived_from<DesignWindow> Window>
Window &shownSingleWindow(const std::function<void(Window &)> &fill = {})
{
    // Not owned by the periodic table: minimizing or closing that window leaves this one open.
    QPointer<Window> &window = singleInstance<Window>();
    const bool isNew = !openSingleWindow<Window>();
    if (isNew)
        window = new Window;
    if (fill)
        fill(*window);
    if (isNew)
        window->show();
    window->bringToFront();
    return *window;
}
