// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turning design fonts and colours into Qt's.
#include "common/design.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The platform's faces for the designed ones, in the order of DesignFace::Names. Liberation Sans has Arial's metrics,
// so captions break where they were designed to, and stands in for the old MS Sans Serif as well. Chemical1, the face
// of the two labels with raised digits, becomes the same face as the values beside them: the labels draw the codes as
// smaller digits raised. Naming installed faces spares the font database a search for each designed one.
constexpr std::array<QLatin1StringView, DesignFace::Names.size()> PlatformFaces{
    "Liberation Sans"_L1,
    "Liberation Sans"_L1,
    "Liberation Sans"_L1,
};

} // namespace

QFont toFont(const DesignFont &design)
{
    QFont font(PlatformFaces[design.family.index()]);
    font.setPointSizeF(design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    return font;
}

QColor toColour(const DesignColour &design)
{
    if (design.isSystem)
        return designPalette().color(QPalette::Active, design.systemRole);
    return QColor::fromRgb(design.rgb);
}

QPalette designPalette()
{
    // Every window and each of their system colours asks for it: the style is made once.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
        return fusion->standardPalette();
    }();
    return light;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
