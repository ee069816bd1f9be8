// Drawing a button without the style's cached pixmaps: a filled face, a bevel and the caption.
#include "common/design_button.h"

#include "common/blank_text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

DesignButton::DesignButton(const QString &caption, const QColor &back, QWidget *parent) : QPushButton(caption, parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, back);
    setPalette(p);
    setAutoDefault(false);
}

DesignButton::DesignButton(const ButtonDesign &design, QWidget *parent)
    : DesignButton(QStringView(design.caption).toString(), toColour(design.back), parent)
{
    setObjectName(QStringView(design.name).toString());
    setGeometry(toPixels(design.rect));
}

QColor DesignButton::backColour() const
{
    return palette().color(QPalette::Button);
}

void DesignButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const bool sunken = isDown();
    const QBrush fill(backColour());
    qDrawWinButton(&painter, face, palette(), sunken, &fill);

    // The caption moves a pixel down and right while the button is held, as on a pressed key.
    QRect captionArea = face.adjusted(2, 2, -2, -2);
    if (sunken)
        captionArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    drawBrokenText(painter, captionArea, text(), Qt::AlignHCenter, VerticalPlacement::Centre);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(3, 3, -3, -3);
        focus.backgroundColor = backColour();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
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
