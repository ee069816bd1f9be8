// Turning design fonts and colours into Qt's.
#include "common/design.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The platform's faces for the designed ones. Liberation Sans has Arial's metrics, so captions break where they were
// designed to, and stands in for the old MS Sans Serif as well. Chemical1, the face of the two labels with raised
// digits, becomes the same face as the values beside them: the labels draw the codes as smaller digits raised.
// Naming installed faces spares the font database a search for each designed one.
struct PlatformFace {
    std::string_view designed;
    QLatin1StringView installed;
};

constexpr PlatformFace PlatformFaces[] = {
    {"Arial", "Liberation Sans"_L1},
    {"MS Sans Serif", "Liberation Sans"_L1},
    {"Chemical1", "Liberation Sans"_L1},
};

} // namespace

QFont toFont(const DesignFont &design)
{
    const auto face = std::ranges::find(PlatformFaces, design.family, &PlatformFace::designed);
    Q_ASSERT(face != std::end(PlatformFaces));
    QFont font(face->installed);
    font.setPointSizeF(design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    return font;
}

QColor toColour(const DesignColour &design)
{
    if (design.isSystem)
        return QGuiApplication::palette().color(QPalette::Active, design.systemRole);
    return QColor::fromRgb(design.rgb);
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}
