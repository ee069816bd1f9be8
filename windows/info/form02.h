// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form02, the information window: the About text or the author note, and an OK button.
#pragma once

#include "common/design_window.h"

class DesignLabel;

class Form02 : public DesignWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's frame centred on the screen.
    Form02();

    DesignLabel *textLabel() const { return m_text; }

private:
    DesignLabel *m_text;
};
