// Painting a label's text with its blanks counted and its superscript codes raised where its design asks.
#include "common/design_label.h"

#include "common/blank_text.h"

#include <QPainter>

DesignLabel::DesignLabel(const LabelDesign &design, QWidget *parent)
    : QLabel(QStringView(design.caption).toString(), parent), m_codes(design.codes)
{
    setObjectName(QStringView(design.name).toString());
    setGeometry(toPixels(design.rect));
    setFont(toFont(design.font));
    setAlignment(design.alignment | Qt::AlignTop);
    setBackColour(toColour(design.back));
}

void DesignLabel::setBackColour(const QColor &colour)
{
    fillBackground(this, colour);
}

void DesignLabel::setForeColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void DesignLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    drawBrokenText(painter, rect(), text(), alignment() & Qt::AlignHorizontal_Mask, VerticalPlacement::Top, m_codes);
}
