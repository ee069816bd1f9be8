// Building the information window from its design; OK and the close box both unload it.
#include "form02.h"

#include "design_label.h"
#include "form02_design.h"
#include "placement.h"

Form02::Form02() : DesignWindow(form02::Window)
{
    m_text = new DesignLabel(form02::Label1, this);
    m_text->setForeColour(toColour(form02::TextColour));
    addOkButton(form02::OkButton);
    setGeometry(centredFrame(this, size()));
}
