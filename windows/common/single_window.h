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

// `fill` writes what the window is to show. A new window is filled before it first shows, so that the window manager
// and a screen reader meet it complete, never with an empty title; an open one is filled before it comes to the front.
template <std::derived_from<DesignWindow> Window>
Window &shownSingleWindow(const std::function<void(Window &)> &fill = {})
{
    // Not owned by the periodic table: minimizing or closing that window leaves this one open.
    static QPointer<Window> window;
    const bool isNew = !window || window->isUnloaded();
    if (isNew)
        window = new Window;
    if (fill)
        fill(*window);
    if (isNew)
        window->show();
    window->bringToFront();
    return *window;
}
