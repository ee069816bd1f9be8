// The information window as designed, in twips.
#pragma once

#include "design_label.h"

namespace form02 {

inline constexpr std::u16string_view Title = u"Πληροφορίες για το πρόγραμμα ( Πλαστόνιος)";
inline constexpr TwipRect ClientArea{0, 0, 5655, 4440};
inline constexpr DesignFont WindowFont{"Arial", 12};
inline constexpr DesignColour BackColour = SystemColour::HighlightedText;

inline constexpr LabelDesign Label1{u"Label1", u"Label1", {360, 120, 4932, 3852}, {"Arial", 10.5},
                                    SystemColour::HighlightedText, Qt::AlignLeft};
inline constexpr DesignColour TextColour = DesignColour::fixed(0, 0, 0);

// The caption is the Greek capitals omicron and kappa, not the Latin O and K.
inline constexpr std::u16string_view OkCaption = u"\u039F\u039A";
inline constexpr TwipRect OkRect{1320, 3960, 1932, 372};
inline constexpr DesignColour OkBack = SystemColour::ButtonFace;

} // namespace form02
