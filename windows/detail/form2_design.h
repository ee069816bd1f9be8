// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The detail window as designed: its frame, its 42 labels and its OK button, in twips.
#pragma once

#include "common/design_button.h"
#include "common/design_label.h"
#include "common/design_window.h"
#include "data/element_record.h"

#include <algorithm>
#include <array>

namespace form2 {

// The title is empty until an element is shown. The keyboard focus stays in the table: a user who goes through the
// elements with Tab and Space there reads each one here, and the next Tab moves on to the next element.
inline constexpr WindowDesign Window{u"Form2",
                                     u"",
                                     {0, 0, 9120, 5790},
                                     {"Arial", 10.5},
                                     SystemColour::HighlightedText,
                                     FocusOnShow::StaysWhereTheUserWorks,
                                     OpensAt::TopLeft};
inline constexpr DesignColour ValueForeColour = DesignColour::fixed(0, 130, 0);

inline constexpr DesignFont SansRegular{"MS Sans Serif", 8.25};
inline constexpr DesignFont SansBold{"MS Sans Serif", 8.25, true};
inline constexpr DesignFont ArialSmallBold{"Arial", 7.5, true};
// The face that draws the superscript codes of fields 7 and 17.
inline constexpr DesignFont Chemical1Bold{"Chemical1", 8.25, true};

// Value labels Label1..Label21 show fields 1..21 and hold their own names until filled; Label22..Label42 are the
// fixed captions, each standing just above the value of the field in its comment.
// One row a label, as designed; clang-format would break the rows that run past 120 columns.
// clang-format off
inline constexpr std::array<LabelDesign, 42> Labels{{
    {u"Label1", u"Label1", {0, 720, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label2", u"Label2", {120, 1200, 4452, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label3", u"Label3", {0, 1680, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label4", u"Label4", {0, 240, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label5", u"Label5", {4800, 240, 4452, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label6", u"Label6", {4800, 1200, 4692, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label7", u"Label7", {4800, 1800, 4572, 252}, Chemical1Bold, SystemColour::WindowBackground, Qt::AlignHCenter, DrawnCodes::Raised},
    {u"Label8", u"Label8", {0, 2160, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label9", u"Label9", {0, 2640, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label10", u"Label10", {0, 3120, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label11", u"Label11", {0, 3600, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label12", u"Label12", {0, 5280, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label13", u"Label13", {0, 4680, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label14", u"Label14", {4800, 2400, 4692, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label15", u"Label15", {4800, 3360, 4572, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label16", u"Label16", {4800, 5400, 4212, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label17", u"Label17", {4800, 4680, 4692, 252}, Chemical1Bold, SystemColour::WindowBackground, Qt::AlignHCenter, DrawnCodes::Raised},
    {u"Label18", u"Label18", {4800, 3960, 4692, 252}, SansBold, SystemColour::WindowBackground},
    {u"Label19", u"Label19", {4800, 720, 4572, 252}, ArialSmallBold, SystemColour::HighlightedText},
    {u"Label20", u"Label20", {0, 4080, 4452, 252}, SansBold, SystemColour::HighlightedText},
    {u"Label21", u"Label21", {4800, 2880, 4572, 252}, SansBold, SystemColour::HighlightedText},
    {u"Label22", u"Ατομικός Αριθμός  (Ζ)", {0, 0, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 4
    {u"Label23", u"Μαζικός αριθμός (A)  φυσικών σταθερών  ισοτόπων", {4800, 0, 4332, 252}, SansRegular, SystemColour::HighlightedText}, // field 5
    {u"Label24", u"Κατανομή ηλεκτρονίων σε στοιβάδες", {4800, 960, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 6
    {u"Label25", u"Κατανομή ηλεκτρονίων σε υποστοιβάδες", {4800, 1440, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 7
    {u"Label26", u"Σημείο τήξης (C)", {0, 1920, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 8
    {u"Label27", u"Σημείο βρασμού  (C)", {0, 2400, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 9
    {u"Label28", u"Πυκνότητα  (g/mL)", {0, 2880, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 10
    {u"Label29", u"Ηλεκτραρνητικότητα κατά Pauling", {4800, 3120, 4812, 252}, SansRegular, SystemColour::HighlightedText}, // field 15
    {u"Label30", u"Έτος ανακάλυψης", {0, 480, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 1
    {u"Label31", u"Ενθαλπία εξαέρωσης (kJ/mol)", {0, 5040, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 12
    {u"Label32", u"Δυναμικό ιονισμού (1,  2, 3) (eV)", {4800, 2160, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 14
    {u"Label33", u"Ατομική ακτίνα (A)", {0, 3360, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 11
    {u"Label34", u"Ειδική θερμότητα  (J/g*K)", {4800, 5040, 4212, 252}, SansRegular, SystemColour::HighlightedText}, // field 16
    {u"Label35", u"Ηλεκτρική αγωγιμότητα (1/Ω*cm)", {4800, 4320, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 17
    {u"Label36", u" Θερμική αγωγιμότητα  (W/cm*K)", {4800, 3600, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 18
    {u"Label37", u"Φυσική κατάσταση", {0, 960, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 2
    {u"Label38", u" Αριθμοί οξείδωσης", {4800, 480, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 19
    {u"Label39", u"Ομοιοπολική  ακτίνα  (A)", {0, 3840, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 20
    {u"Label40", u"Ενθαλπία Τήξης  (kJ/mol)", {0, 4440, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 13
    {u"Label41", u"Σχετική ατομική μάζα (u)", {0, 1440, 4572, 252}, SansRegular, SystemColour::HighlightedText}, // field 3
    {u"Label42", u"Ηλεκτρονιοσυγγένια (kJ/mol)", {4800, 2640, 4692, 252}, SansRegular, SystemColour::HighlightedText}, // field 21
}};
// clang-format on

// A printed page holds the title, in this font, over the labels as the window places them, this far below it.
inline constexpr DesignFont PrintedTitleFont{"Arial", 13.5, true};
inline constexpr int PrintedTitleGap = 240;

inline constexpr ButtonDesign OkButton{u"Command1", u"OK", {3960, 3240, 1212, 492}, SystemColour::ButtonFace};

// The caption that names each value: the value of field n stands under Label<CaptionOfField[n - 1]>.
inline constexpr std::array<int, FieldCount> CaptionOfField{30, 37, 41, 22, 23, 24, 25, 26, 27, 28, 33,
                                                            31, 40, 32, 29, 34, 35, 36, 38, 39, 42};

// A caption names the value it stands over: in the same column, higher up, with no other label between them.
constexpr bool captionsStandOverTheirValues()
{
    for (std::size_t v = 0; v < CaptionOfField.size(); ++v) {
        const TwipRect &value = Labels[v].rect;
        const TwipRect &caption = Labels[CaptionOfField[v] - 1].rect;
        auto inColumn = [&](const TwipRect &r) {
            return r.left < value.left + value.width && value.left < r.left + r.width;
        };
        if (!inColumn(caption) || caption.top >= value.top)
            return false;
        for (const LabelDesign &other : Labels)
            if (inColumn(other.rect) && other.rect.top > caption.top && other.rect.top < value.top)
                return false;
    }
    return true;
}
static_assert(captionsStandOverTheirValues(), "every caption stands right over the value it names");
static_assert(std::ranges::all_of(Labels, isFilled), "every label row is filled and named");

} // namespace form2
