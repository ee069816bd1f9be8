// An element button takes its caption, place, colour and font from the grid's design table.
#include "element_button.h"

#include "form1_design.h"

ElementButton::ElementButton(int atomicNumber, QWidget *parent)
    : DesignButton(QStringView(form1::ElementButtons[atomicNumber - 1].caption).toString(),
                   toColour(form1::backColour(form1::ElementButtons[atomicNumber - 1].category)), parent),
      m_atomicNumber(atomicNumber)
{
    const form1::ElementButtonDesign &design = form1::ElementButtons[atomicNumber - 1];
    setObjectName(QStringLiteral("Command%1").arg(atomicNumber));
    setGeometry(toPixels(design.place.left), toPixels(design.place.top), toPixels(form1::ButtonWidth),
                toPixels(form1::ButtonHeight));
    setFont(toFont(form1::designFont(design.font)));
}
