// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a button without the style's cached pixmaps: a filled face, a bevel, the caption and the focus mark.
#include "common/design_button.h"

#include "common/blank_text.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The ring's pen runs along a rectangle this far inside the button's edge: at half its width, it covers the raised
// edge's inner line and the first pixel of the face.
constexpr qreal FocusRingWidth = 2;
constexpr qreal FocusRingInset = 2;

// Relative luminance and contrast ratio as WCAG defines them, from the sRGB components.
qreal luminance(const QColor &colour)
{
    auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

// The raised (or, while held, sunken) edge of two lines and the face inside it, in the device's own pixels, so that
// the edge stays one pixel wide at any scale. Filled rectangles, not lines: the raster engine fills a rectangle far
// faster than it strokes a polyline, and 118 buttons paint at start.
void drawBevelledFace(QPainter &painter, const QRect &area, const QPalette &palette, const QColor &face, bool sunken)
{
    const qreal scale = painter.device()->devicePixelRatio();
    const int x = qRound(area.x() * scale);
    const int y = qRound(area.y() * scale);
    const int w = qRound(area.width() * scale);
    const int h = qRound(area.height() * scale);
    if (w < 2 || h < 2)
        return;
    const bool scaled = scale != 1;
    if (scaled) {
        painter.save();
        painter.scale(1 / scale, 1 / scale);
    }
    // Outer and inner lines: top and left, then bottom and right, each drawn over the one before where they meet.
    const QColor outerTopLeft = palette.color(sunken ? QPalette::Shadow : QPalette::Light);
    const QColor outerBottomRight = palette.color(sunken ? QPalette::Light : QPalette::Shadow);
    const QColor innerTopLeft = sunken ? palette.color(QPalette::Dark) : face;
    const QColor innerBottomRight = sunken ? face : palette.color(QPalette::Dark);
    painter.fillRect(x, y, 1, h - 1, outerTopLeft);
    painter.fillRect(x, y, w - 1, 1, outerTopLeft);
    painter.fillRect(x, y + h - 1, w, 1, outerBottomRight);
    painter.fillRect(x + w - 1, y, 1, h, outerBottomRight);
    if (w > 4 && h > 4) {
        painter.fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
        painter.fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
        painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
        painter.fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
        painter.fillRect(x + 2, y + 2, w - 4, h - 4, face);
    }
    if (scaled)
        painter.restore();
}

} // namespace

DesignButton::DesignButton(const QColor &back, QWidget *parent) : QPushButton(parent), m_back(back)
{
    setAutoDefault(false);
}

DesignButton::DesignButton(const ButtonDesign &design, QWidget *parent) : DesignButton(toColour(design.back), parent)
{
    setText(QStringView(design.caption).toString());
    setObjectName(QStringView(design.name).toString());
    setGeometry(toPixels(design.rect));
}

void DesignButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFace(painter);

    // The focus mark shows where the platform's styles show keyboard focus: on the focused button, once the keyboard
    // has moved the focus in its window. A ring two pixels wide just inside the raised edge, in black or white,
    // whichever stands out more against the face, so that it shows on every face colour. The two conditions are the
    // ones the styles read from QStyleOption::initFrom.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const QColor ring = contrastRatio(backColour(), Qt::black) >= contrastRatio(backColour(), Qt::white)
                                ? QColor(Qt::black)
                                : QColor(Qt::white);
        painter.setPen(QPen(ring, FocusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset));
    }
}

void DesignButton::paintFace(QPainter &painter) const
{
    const QRect face = rect();
    const bool sunken = isDown();
    const QPalette design = designPalette();
    drawBevelledFace(painter, face, design, m_back, sunken);

    // The caption moves a pixel down and right while the button is held, as on a pressed key.
    QRect captionArea = face.adjusted(2, 2, -2, -2);
    if (sunken)
        captionArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(design.color(QPalette::ButtonText));
    drawBrokenText(painter, captionArea, text(), Qt::AlignHCenter, VerticalPlacement::Centre);
}

// Return and Enter press the focused button as Space does.
void DesignButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
