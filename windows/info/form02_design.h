// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The information window as designed, in twips.
#pragma once

#include "common/design_button.h"
#include "common/design_label.h"
#include "common/design_window.h"

namespace form02 {

// Opened from the Help menu to be read and dismissed: it takes the focus, so that Space or Return presses its OK.
inline constexpr WindowDesign Window{u"Form02",
                                     u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)",
                                     {0, 0, 5655, 4440},
                                     {"Arial", 12},
                                     SystemColour::HighlightedText,
                                     FocusOnShow::MovesToTheWindow,
                                     OpensAt::Centre};

inline constexpr LabelDesign Label1{
    u"Label1", u"Label1", {360, 120, 4932, 3852}, {"Arial", 10.5}, SystemColour::HighlightedText, Qt::AlignLeft};
inline constexpr DesignColour TextColour = DesignColour::fixed(0, 0, 0);

// The caption is the Greek capitals omicron and kappa, not the Latin O and K.
inline constexpr ButtonDesign OkButton{u"Command1", u"\u039F\u039A", {1320, 3960, 1932, 372}, SystemColour::ButtonFace};

} // namespace form02
