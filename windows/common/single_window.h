// The single, application-wide instance of a window that unloads when it is closed: made and shown on first use,
// made afresh after it was closed, and brought to the front each time it is asked for.
#pragma once

#include "common/design_window.h"

#include <QPointer>

#include <concepts>

template <std::derived_from<DesignWindow> Window>
Window &shownSingleWindow()
{
    // Not owned by the periodic table: minimizing or closing that window leaves this one open.
    static QPointer<Window> window;
    if (!window || window->isUnloaded()) {
        window = new Window;
        window->show();
    }
    window->bringToFront();
    return *window;
}
