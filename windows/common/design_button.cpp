// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a button without the style's cached pixmaps: a filled face, a bevel, the caption and the focus mark.
#include "common/design_button.h"

#include "common/blank_text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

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

} // namespace

DesignButton::DesignButton(const QString &caption, const QColor &back, QWidget *parent)
    : QPushButton(caption, parent), m_back(back)
{
    setAutoDefault(false);
}

DesignButton::DesignButton(const ButtonDesign &design, QWidget *parent)
    : DesignButton(QStringView(design.caption).toString(), toColour(design.back), parent)
{
    setObjectName(QStringView(design.name).toString());
    setGeometry(toPixels(design.rect));
}

void DesignButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool sunken = isDown();
    const QBrush fill(m_back);
    // The bevel's inner top and left line is drawn in the palette's button colour: the face's, so that it is one
    // with the face.
    QPalette bevel = palette();
    bevel.setColor(QPalette::Button, m_back);
    qDrawWinButton(&painter, face, bevel, sunken, &fill);

    // The caption moves a pixel down and right while the button is held, as on a pressed key.
    QRect captionArea = face.adjusted(2, 2, -2, -2);
    if (sunken)
        captionArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    drawBrokenText(painter, captionArea, text(), Qt::AlignHCenter, VerticalPlacement::Centre);

    // The focus mark shows where the platform's styles show keyboard focus: on the focused button, once the keyboard
    // has moved the focus in its window. A ring two pixels wide just inside the raised edge, in black or white,
    // whichever stands out more against the face, so that it shows on every face colour.
    QStyleOption state;
    state.initFrom(this);
    if (state.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange)) {
        const QColor ring = contrastRatio(backColour(), Qt::black) >= contrastRatio(backColour(), Qt::white)
                                ? QColor(Qt::black)
                                : QColor(Qt::white);
        painter.setPen(QPen(ring, FocusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(face).adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset));
    }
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
