// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the information window from its design; OK and the close box both unload it.
#include "info/form02.h"

#include "common/design_label.h"
#include "info/form02_design.h"

Form02::Form02() : DesignWindow(form02::Window)
{
    m_text = new DesignLabel(form02::Label1, this);
    m_text->setForeColour(toColour(form02::TextColour));
    addOkButton(form02::OkButton);
    placeOnTableScreen();
}
