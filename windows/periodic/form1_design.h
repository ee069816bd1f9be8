// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periodic-table window as designed: frame, headings, legend, line and the 118 element buttons, in twips.
#pragma once

#include "common/design_label.h"

#include <algorithm>
#include <array>

namespace form1 {

// The enumerators count 0 to 3 in this order, and that count indexes both CategoryColours and
// CategoryNames, so a new category or a new order needs the same change in both arrays. The empty
// places 115 and 117 are Undiscovered, while 116 and 118 carry ordinary categories.
enum class ElementCategory { Metal, Nonmetal, Metalloid, Undiscovered };

// By category, in the order above: magenta, yellow, light cyan and green.
inline constexpr std::array<DesignColour, 4> CategoryColours{
    DesignColour::fixed(255, 0, 255),
    DesignColour::fixed(255, 255, 0),
    DesignColour::fixed(192, 255, 255),
    DesignColour::fixed(0, 255, 0),
};

// Constexpr so that the legend rows of Labels, built at compile time, take exactly the colours of
// the buttons they explain. For example, Metalloid is 2, which picks fixed(192, 255, 255), the
// light cyan of both Label28 and the metalloid buttons such as boron.
constexpr DesignColour backColour(ElementCategory category)
{
    // Precondition: category is one of the four declared enumerators, which match the array's four
    // entries one to one.
    return CategoryColours[std::size_t(category)];
}

// The category as a screen reader says it with an element's name, which the eye reads from the colour: the legend's
// words for one element. The undiscovered places say so in their name.
inline constexpr std::array<std::u16string_view, 4> CategoryNames{u"μέταλλο", u"αμέταλλο", u"επαμφοτερίζον", u""};

// Indexed like backColour: Metal gives μέταλλο, Nonmetal αμέταλλο, Metalloid επαμφοτερίζον, and
// Undiscovered an empty view.
constexpr std::u16string_view spokenCategory(ElementCategory category)
{
    return CategoryNames[std::size_t(category)];
}

// The captions of the element buttons: most in Arial 9.75 bold; hydrogen, lithium, beryllium, sodium and magnesium
// regular; the lanthanides and actinides in Arial 10.5.
enum class ButtonFont { Regular, SeparateRows, Bold };

// One entry per ButtonFont enumerator, in its order. Regular and Bold share Arial 9.75 and differ
// only in the third field, which Bold sets. SeparateRows, used by the lanthanides 57 to 70 and the
// actinides 89 to 102, is the larger 10.5.
inline constexpr std::array<DesignFont, 3> ButtonFonts{
    DesignFont{"Arial", 9.75},
    DesignFont{"Arial", 10.5},
    DesignFont{"Arial", 9.75, true},
};

// Resolves a row's font field the same way backColour resolves its category; being constexpr, it
// can also serve compile-time tables.
constexpr DesignFont designFont(ButtonFont font)
{
    return ButtonFonts[std::size_t(font)];
}

// A button's top-left corner in twips, in the same frame as the label rectangles and the client
// size; tableBounds counts 15 twips to a pixel.
struct TwipPoint {
    int left;
    int top;
};

// The caption is the atomic number and the symbol split by spaces, with uneven padding (" 1  H", "
// 45 Rh", "110 Uun"). Element search keeps only the last space-separated section as the symbol, so
// the padding does not affect it. The tooltip is the Greek name, padded or not; search trims its
// spaces, and Form1 gives a button no tooltip when it is empty.
struct ElementButtonDesign {
    std::u16string_view caption;
    std::u16string_view toolTip;
    TwipPoint place;
    ElementCategory category;
    ButtonFont font;
};

// This is 12 twips wider than the 480-twip column step, so neighbours overlap: lithium spans 240
// to 732, and beryllium starts at 720.
inline constexpr int ButtonWidth = 492;
// Likewise 12 twips taller than the 600-twip period step: hydrogen reaches 600 + 612 = 1212, while
// lithium's row starts at 1200.
inline constexpr int ButtonHeight = 612;

// Row n-1 is button Command<n>, the element of atomic number n. Columns of groups 1 and 2 stand 480 twips apart from
// 240, groups 3 to 18 from 1320; periods at 600 twips each; lanthanides at 4920 and actinides at 5640, under
// groups 4 to 17. The undiscovered places 115 and 117 have neither caption nor tooltip.
inline constexpr std::array<ElementButtonDesign, 118> ElementButtons{{
    {u" 1  H", u" Υδρογόνο ", {240, 600}, ElementCategory::Nonmetal, ButtonFont::Regular},
    {u" 2 He", u" Ήλιο ", {8520, 600}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u" 3 Li", u" Λίθιο ", {240, 1200}, ElementCategory::Metal, ButtonFont::Regular},
    {u" 4 Be", u" Βηρύλλιο ", {720, 1200}, ElementCategory::Metal, ButtonFont::Regular},
    {u" 5  B", u" Βόριο ", {6120, 1200}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u" 6  C", u" Άνθρακας ", {6600, 1200}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u" 7  N", u" Άζωτο ", {7080, 1200}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u" 8  O", u" Οξυγόνο ", {7560, 1200}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u" 9  F", u" Φθόριο  ", {8040, 1200}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"10 Ne", u" Νέο ", {8520, 1200}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"11 Na", u" Νάτριο ", {240, 1800}, ElementCategory::Metal, ButtonFont::Regular},
    {u"12 Mg", u" Μαγνήσιο ", {720, 1800}, ElementCategory::Metal, ButtonFont::Regular},
    {u"13 Al", u" Αργίλιο ", {6120, 1800}, ElementCategory::Metal, ButtonFont::Bold},
    {u"14 Si", u" Πυρίτιο ", {6600, 1800}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"15 P", u" Φώσφορος ", {7080, 1800}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"16 S", u" Θείο ", {7560, 1800}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"17 Cl", u" Χλώριο ", {8040, 1800}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"18 Ar", u" Αργό ", {8520, 1800}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"19 K", u" Κάλιο ", {240, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"20 Ca", u" Ασβέστιο ", {720, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"21 Sc", u" Σκάνδιο ", {1320, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"22 Ti", u" Τιτάνιο ", {1800, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"23 V", u" Βανάδιο ", {2280, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"24 Cr", u" Χρώμιο ", {2760, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"25 Mn", u" Μαγγάνιο ", {3240, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"26 Fe", u" Σίδηρος ", {3720, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"27 Co", u" Κοβόλτιο ", {4200, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"28 Ni", u" Νικέλιο ", {4680, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"29 Cu", u" Χαλκός ", {5160, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"30 Zn", u" Ψευδάργυρος ", {5640, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"31 Ga", u" Γάλλιο ", {6120, 2400}, ElementCategory::Metal, ButtonFont::Bold},
    {u"32 Ge", u" Γερμάνιο ", {6600, 2400}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"33 As", u" Αρσενικό ", {7080, 2400}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"34 Se", u" Σελήνιο ", {7560, 2400}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"35 Br", u" Βρώμιο ", {8040, 2400}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"36 Kr", u" Κρυπτό ", {8520, 2400}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"37 Rb", u" Ρουβίδιο ", {240, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"38 Sr", u" Στρόντιο ", {720, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"39 Y", u" Ύττριο ", {1320, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"40 Zr", u" Ζιρκόνιο ", {1800, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"41 Nb", u" Νιόβιο ", {2280, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"42 Mo", u" Μολυβδαίνιο ", {2760, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"43 Tc", u" Τεχνήτιο ", {3240, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"44 Ru", u" Ρουθήνιο ", {3720, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u" 45 Rh", u" Ρόδιο ", {4200, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"46 Pd", u" Παλλάδιο ", {4680, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"47 Ag", u" Άργυρος ", {5160, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"48 Cd", u" Κάδμιο ", {5640, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u" 49 In", u" Ίνδιο ", {6120, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"50 Sn", u" Κασσίτερος ", {6600, 3000}, ElementCategory::Metal, ButtonFont::Bold},
    {u"51 Sb", u" Αντιμόνιο ", {7080, 3000}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"52 Te", u" Τελλούριο ", {7560, 3000}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u" 53  I", u" Ιώδιο ", {8040, 3000}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"54 Xe", u" Ξένο ", {8520, 3000}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"55 Cs", u" Καίσιο ", {240, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"56 Ba", u" Βάριο ", {720, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"57 La", u" Λανθάνιο ", {1800, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"58 Ce", u" Δημήτριο ", {2280, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"59 Pr", u" Πρασινοδύμιο ", {2760, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"60 Nd", u" Νεοδύμιο ", {3240, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"61 Pm", u" Προμήθειο ", {3720, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"62 Sm", u"Σαμάριο", {4200, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"63 Eu", u"Ευρώπιο", {4680, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"64 Gd", u"Γαδολίνιο", {5160, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"65 Tb", u"Τέρβιο", {5640, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"66 Dy", u"Δυσπρόσιο", {6120, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"67 Ho", u"Όλμιο", {6600, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"68 Er", u"Έρβιο", {7080, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"69 Tm", u"Θούλιο", {7560, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"70 Yb", u"Υττερβιο", {8040, 4920}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"71 Lu", u"Λουτήτιο", {1320, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"72 Hf", u"Άφνιο", {1800, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"73 Ta", u"Ταντάλιο", {2280, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"74 W", u"Βολφράμιο", {2760, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"75 Re", u"Ρήνιο", {3240, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"76 Os", u"Όσμιο", {3720, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u" 77 Ir", u" Ιρίδιο ", {4200, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"78 Pt", u" Λευκόχρυσος ", {4680, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"79 Au", u" Χρυσός ", {5160, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"80 Hg", u" Υδράργυρος ", {5640, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"81 Tl", u" Θάλλιο ", {6120, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"82 Pb", u" Μόλυβδος ", {6600, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"83 Bi", u" Βισμούθιο ", {7080, 3600}, ElementCategory::Metal, ButtonFont::Bold},
    {u"84 Po", u" Πολώνιο ", {7560, 3600}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"85 At", u" Άστατο ", {8040, 3600}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"86 Rn", u" Ραδόνιο ", {8520, 3600}, ElementCategory::Nonmetal, ButtonFont::Bold},
    {u"87 Fr", u" Φράνκιο ", {240, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"88 Ra", u" Ράδιο ", {720, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"89 Ac", u" Ακτίνιο ", {1800, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"90 Th", u" Θόριο ", {2280, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"91 Pa", u" Πρωτακτίνιο ", {2760, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"92 U", u" Ουράνιο ", {3240, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"93 Np", u" Νεπτούνιο ή Ποσειδώνιο", {3720, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"94 Pu", u" Πλουτώνιο ", {4200, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"95 Am", u" Αμερίκιο ", {4680, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"96 Cm", u" Κιούριο ", {5160, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"97 Bk", u" Μπερκέλιο ", {5640, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"98 Cf", u" Καλιφόρνιο ", {6120, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"99 Es", u" Αϊνστάϊνιο ", {6600, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"100 Fm", u" Φέρμιο", {7080, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"101 Md", u" Μεντελέβιο ", {7560, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"102 No", u" Νομπέλιο", {8040, 5640}, ElementCategory::Metal, ButtonFont::SeparateRows},
    {u"103 Lr", u" Λωρένσιο ", {1320, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"104 Rf", u" Ραδερρφόρδιο ", {1800, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"105 Db", u" Δούβνιο ", {2280, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"106 Sg", u" Σημπόργκιο ", {2760, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"107 Bh", u" Μπόριο ", {3240, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"108 Hs", u" Χάσσιο ", {3720, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"109 Mt", u" Μαϊτνέριο", {4200, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"110 Uun", u" Ununnilium ", {4680, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"111 Uuu", u" Unununium ", {5160, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"112 Uub", u" Ununbium ", {5640, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"113 Uut", u" Ununtrium ", {6120, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"114 Uuq", u" Ununquadium ", {6600, 4200}, ElementCategory::Metal, ButtonFont::Bold},
    {u"", u"", {7080, 4200}, ElementCategory::Undiscovered, ButtonFont::Bold},
    {u"116 Uuh", u"Ununhexium", {7560, 4200}, ElementCategory::Metalloid, ButtonFont::Bold},
    {u"", u"", {8040, 4200}, ElementCategory::Undiscovered, ButtonFont::Bold},
    {u"118 Uuo", u"Ununoctium", {8520, 4200}, ElementCategory::Nonmetal, ButtonFont::Bold},
}};

// The title ends with the author's contact address.
inline constexpr std::u16string_view TitleBeforeAddress = u"ΠΕΡΙΟΔΙΚΟΣ  ΠΙΝΑΚΑΣ  Πλαστόνιος (Χημικός)  ";
// Form1 converts both client sizes with toPixels and adds the menu bar's height to the height to
// size the restored frame; the static_assert below keeps TableBounds within them.
inline constexpr int ClientWidth = 9810; // below the menu bar, when the window is restored
inline constexpr int ClientHeight = 7710;
// The font of the group headings, Label7 to Label25.
inline constexpr DesignFont WindowFont{"Arial", 12};
// The load step paints the client area and Label1 to Label25 in this colour, replacing the system
// colours their rows declare; the legend labels keep their category colours.
inline constexpr DesignColour BackColour = DesignColour::fixed(0, 255, 125);
// Given only to Label1, the heading, as its text colour in the load step.
inline constexpr DesignColour HeadingColour = DesignColour::fixed(255, 100, 0);

// Label1's font.
inline constexpr DesignFont HeadingFont{"Arial", 16.5};
// The font of Labels 2, 3 and 5, the asterisks; it has the same values as the Bold entry of
// ButtonFonts.
inline constexpr DesignFont AsteriskFont{"Arial", 9.75, true};
// The font of Labels 4 and 6, the titles of the separate rows.
inline constexpr DesignFont RowTitleFont{"Arial", 13.5};
// The font of Labels 26 to 28, the colour legend.
inline constexpr DesignFont LegendFont{"MS Sans Serif", 8.25};

// Label1 is the heading; Label2, 3 and 5 the asterisks beside lutetium and lawrencium; Label4 and 6 the titles of
// the separate rows; Label7 to 25 the group headings, old name over number; Label26 to 28 the colour legend.
inline constexpr int RecolouredLabelCount = 25; // Label1..Label25 take the window's colour on load
// One row a label, as designed; clang-format would break the rows that run past 120 columns.
// clang-format off
inline constexpr std::array<LabelDesign, 28> Labels{{
    {u"Label1", u"ΠΕΡΙΟΔΙΚΟΣ     ΠΙΝΑΚΑΣ", {1560, 240, 4092, 492}, HeadingFont, SystemColour::Desktop, Qt::AlignLeft},
    {u"Label2", u"*", {1200, 3600, 132, 612}, AsteriskFont, SystemColour::ButtonHighlight, Qt::AlignLeft},
    {u"Label3", u"*", {1200, 4200, 132, 372}, AsteriskFont, SystemColour::ButtonHighlight, Qt::AlignLeft},
    {u"Label4", u"*Λανθανίδες:", {120, 5160, 1692, 372}, RowTitleFont, SystemColour::Desktop, Qt::AlignLeft},
    {u"Label5", u"*", {1200, 4560, 132, 252}, AsteriskFont, SystemColour::ButtonHighlight, Qt::AlignLeft},
    {u"Label6", u"** Ακτινίδες:", {120, 5880, 1692, 372}, RowTitleFont, SystemColour::Desktop, Qt::AlignLeft},
    {u"Label7", u" IA 1", {240, 0, 375, 615}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label8", u" IIA 2", {720, 600, 375, 615}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label9", u" IIIB 3", {1320, 1680, 375, 615}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label10", u"IVB 4", {1800, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label11", u" VB 5", {2280, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label12", u"VIB 6", {2760, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label13", u"VIIB 7", {3240, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label14", u"8", {3720, 1920, 492, 372}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label15", u"9", {4200, 1920, 492, 372}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label16", u"10", {4680, 1920, 492, 372}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label17", u" IB 11", {5160, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label18", u" IIB 12", {5640, 1680, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label19", u"IIIA 13", {6120, 480, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label20", u"IV 14", {6600, 480, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label21", u" VA 15", {7080, 480, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label22", u" VI 16", {7560, 480, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label23", u"VII 17", {8040, 480, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label24", u"VIII 18", {8520, 0, 492, 612}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label25", u"VIIIB", {3720, 1560, 1452, 252}, WindowFont, SystemColour::Desktop, Qt::AlignHCenter},
    {u"Label26", u"Μέταλλα", {1320, 840, 1212, 252}, LegendFont, backColour(ElementCategory::Metal), Qt::AlignHCenter},
    {u"Label27", u"Αμέταλλα", {2520, 840, 1452, 252}, LegendFont, backColour(ElementCategory::Nonmetal), Qt::AlignHCenter},
    {u"Label28", u"Επαμφοτερίζοντα ", {3960, 840, 2052, 252}, LegendFont, backColour(ElementCategory::Metalloid), Qt::AlignHCenter},
}};
// clang-format on

// Line1 runs under the shared heading of groups 8 to 10, from (3960, 1920) to (5040, 1920), 2 pixels wide.
struct LineDesign {
    // Copied into the line control's object name.
    std::u16string_view name;
    // left, right and top are in twips and pass through toPixels; right - left gives the length,
    // 5040 - 3960 = 1080 twips.
    int left;
    int right;
    int top;
    // Already in pixels: Form1 uses it as the control's height without conversion, and tableBounds
    // multiplies it by 15 to get twips.
    int widthPixels;
    // Form1 fills the line control with it, and the printed page fills the same rectangle with it.
    DesignColour colour;
};

// A system colour stands where the field expects a DesignColour, as in the label rows, so
// DesignColour accepts a SystemColour as well as fixed values.
inline constexpr LineDesign Line1{u"Line1", 3960, 5040, 1920, 2, SystemColour::WindowText};

// The table as drawn, the part of the client area that is printed: every label, the line and every button lie inside
// it; beyond it the window's back shows nothing.
constexpr TwipRect tableBounds()
{
    // left and top start at 492 × 100 = 49200 twips, beyond any coordinate in these tables, and
    // right and bottom start at 0. The first take therefore replaces all four values, and each
    // later one can only widen the box.
    int left = ButtonWidth * 100, top = left, right = 0, bottom = 0;
    // Grows the box to hold one rectangle, given as left, top, width and height.
    auto take = [&](int l, int t, int w, int h) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, l + w);
        bottom = std::max(bottom, t + h);
    };
    // The labels reach furthest left and up: Label4 and Label6 start at left 120, and Label7 and
    // Label24 at top 0.
    for (const LabelDesign &label : Labels)
        take(label.rect.left, label.rect.top, label.rect.width, label.rect.height);
    // The buttons reach furthest right: group 18 ends at 8520 + 492 = 9012, as does Label24. The
    // actinides reach furthest down at 5640 + 612 = 6252, as does Label6 at 5880 + 372.
    for (const ElementButtonDesign &button : ElementButtons)
        take(button.place.left, button.place.top, ButtonWidth, ButtonHeight);
    // The line's thickness in twips is 2 pixels × 15 = 30, so it covers 1920 to 1950, inside the
    // box already taken.
    take(Line1.left, Line1.top, Line1.right - Line1.left, Line1.widthPixels * 15);
    // From the extremes above this gives {120, 0, 9012 - 120, 6252 - 0}, that is {120, 0, 8892,
    // 6252}.
    return {left, top, right - left, bottom - top};
}
// Evaluated once at compile time; printedTable converts it to pixels, shifts the drawing by its
// top-left corner and takes its size as the page's content size.
inline constexpr TwipRect TableBounds = tableBounds();
// With the values traced above, 120 + 8892 = 9012 ≤ 9810 and 0 + 6252 ≤ 7710, so the check holds
// with 798 and 1458 twips to spare.
static_assert(TableBounds.left + TableBounds.width <= ClientWidth &&
                  TableBounds.top + TableBounds.height <= ClientHeight,
              "the table lies inside the restored window's client area");

// A std::array given fewer initializers than its size value-initializes the rest, so a dropped row
// would still compile. These checks catch it: isFilled for the labels, and a zero place for the
// buttons, whose real rows all start at left 240 or more and top 600 or more.
static_assert(std::ranges::all_of(Labels, isFilled), "every label row is filled and named");
// A button row left out would stand at the window's corner, where no element stands.
static_assert(std::ranges::all_of(ElementButtons,
                                  [](const ElementButtonDesign &b) { return b.place.left > 0 && b.place.top > 0; }),
              "every element button row is filled");

} // namespace form1
