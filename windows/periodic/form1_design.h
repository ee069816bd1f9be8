// The periodic-table window as designed: the 118 element buttons with their captions, tooltips, places and colours.
#pragma once

#include "design.h"

#include <array>

namespace form1 {

enum class ElementCategory { Metal, Nonmetal, Metalloid, Undiscovered };

constexpr DesignColour backColour(ElementCategory category)
{
    switch (category) {
    case ElementCategory::Metal:
        return DesignColour::fixed(255, 0, 255);
    case ElementCategory::Nonmetal:
        return DesignColour::fixed(255, 255, 0);
    case ElementCategory::Metalloid:
        return DesignColour::fixed(192, 255, 255);
    case ElementCategory::Undiscovered:
        return DesignColour::fixed(0, 255, 0);
    }
    return {};
}

enum class ButtonFont { Regular, SeparateRows, Bold };

constexpr DesignFont designFont(ButtonFont font)
{
    switch (font) {
    case ButtonFont::Regular:
        return {"Arial", 9.75};
    case ButtonFont::SeparateRows:
        return {"Arial", 10.5};
    case ButtonFont::Bold:
        return {"Arial", 9.75, true};
    }
    return {};
}

struct TwipPoint {
    int left;
    int top;
};

struct ElementButtonDesign {
    std::u16string_view caption;
    std::u16string_view toolTip;
    TwipPoint place;
    ElementCategory category;
    ButtonFont font;
};

inline constexpr int ButtonWidth = 492;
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

} // namespace form1
