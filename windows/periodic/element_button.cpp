// Drawing and activating an element button.
#include "element_button.h"

#include "blank_text.h"
#include "form1_design.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

ElementButton::ElementButton(int atomicNumber, QWidget *parent)
    : QPushButton(parent), m_atomicNumber(atomicNumber)
{
    const form1::ElementButtonDesign &design = form1::ElementButtons[atomicNumber - 1];
    setObjectName(QStringLiteral("Command%1").arg(atomicNumber));
    setText(QStringView(design.caption).toString());
    setGeometry(toPixels(design.place.left), toPixels(design.place.top), toPixels(form1::ButtonWidth),
                toPixels(form1::ButtonHeight));
    setFont(toFont(form1::designFont(design.font)));
    QPalette p = palette();
    p.setColor(QPalette::Button, toColour(form1::backColour(design.category)));
    setPalette(p);
    setAutoDefault(false);
}

QColor ElementButton::backColour() const
{
    return palette().color(QPalette::Button);
}

void ElementButton::paintEvent(QPaintEvent *)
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
void ElementButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
