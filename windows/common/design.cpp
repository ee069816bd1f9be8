// Turning design fonts and colours into Qt's.
#include "design.h"

#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

QFont toFont(const DesignFont &design)
{
    QFont font(QString::fromLatin1(design.family.data(), qsizetype(design.family.size())));
    font.setPointSizeF(design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    return font;
}

void registerFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, so captions wrap where they were designed to.
    QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
    QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
    // The superscript labels show codes as Unicode superscripts, which DejaVu Sans draws in every digit.
    QFont::insertSubstitution(u"Chemical1"_s, u"DejaVu Sans"_s);
}

QColor toColour(const DesignColour &design)
{
    if (design.isSystem)
        return QGuiApplication::palette().color(QPalette::Active, design.systemRole);
    return QColor::fromRgb(design.rgb);
}
