// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Design units of the windows: twips for geometry, fonts by face and points, colours as RGB or a system colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include <array>
#include <string_view>

// 15 twips are one device-independent pixel (1/96 inch); Qt scales on high-DPI screens.
constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect toPixels(const TwipRect &r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// A designed face, one of those the platform has a stand-in for: Arial, MS Sans Serif, and Chemical1, the face of
// the raised digits. Checked where the design tables are compiled, so that no face can be looked up in vain.
class DesignFace {
public:
    template <std::size_t N>
    consteval DesignFace(const char (&name)[N]) : m_index(indexOf({name, N - 1}))
    {
    }

    std::size_t index() const { return m_index; }

    static constexpr std::array<std::string_view, 3> Names{"Arial", "MS Sans Serif", "Chemical1"};

private:
    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (Names[i] == name)
                return i;
        throw "a face the program has no stand-in for";
    }

    std::size_t m_index;
};

struct DesignFont {
    DesignFace family;
    double points;
    bool bold = false;
};

// The font as the platform draws it: the designed face is mapped to an installed one with Greek glyphs.
QFont toFont(const DesignFont &design);

// A colour as designed: a fixed RGB value or one of the system's colours.
struct DesignColour {
    QRgb rgb = 0;
    bool isSystem = false;
    QPalette::ColorRole systemRole = QPalette::NoRole;

    static constexpr DesignColour fixed(int red, int green, int blue) { return {qRgb(red, green, blue)}; }
    static constexpr DesignColour system(QPalette::ColorRole role) { return {0, true, role}; }
};

// A design colour as drawn: a system colour as the light scheme the windows were designed in shows it, whatever the
// desktop's scheme.
QColor toColour(const DesignColour &design);

// The light scheme the windows were designed in (Qt's Fusion palette): their system colours, and the colours of
// their texts and bevels. The windows' controls paint in it, so that every text keeps its designed colour on the
// background the design gives it under any desktop scheme; menus and frames keep the desktop's.
QPalette designPalette();

class QWidget;

// Paints the whole widget in one colour behind its contents (an opaque background).
void fillBackground(QWidget *widget, const QColor &colour);

// The system colours the windows are designed with, by the roles that play their part here.
namespace SystemColour {
inline constexpr DesignColour Desktop = DesignColour::system(QPalette::Window);
inline constexpr DesignColour WindowBackground = DesignColour::system(QPalette::Base);
inline constexpr DesignColour HighlightedText = DesignColour::system(QPalette::HighlightedText);
inline constexpr DesignColour ButtonHighlight = DesignColour::system(QPalette::Light);
inline constexpr DesignColour ButtonFace = DesignColour::system(QPalette::Button);
inline constexpr DesignColour WindowText = DesignColour::system(QPalette::WindowText);
} // namespace SystemColour
