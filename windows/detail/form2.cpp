// Building the detail window from its design table; OK and the close box both unload it.
#include "form2.h"

#include "design_button.h"
#include "form2_design.h"

Form2::Form2() : DesignWindow(form2::Window)
{
    for (std::size_t i = 0; i < form2::Labels.size(); ++i) {
        auto *label = new DesignLabel(form2::Labels[i], this);
        if (i < m_valueLabels.size())
            m_valueLabels[i] = label;
    }
    // Made last, so it stands in front of the six labels it overlaps.
    addOkButton(form2::OkButton);
    load();
}

DesignLabel *Form2::valueLabel(int n) const
{
    return m_valueLabels[n - 1];
}

// The outer frame at the screen's top-left, the values in green.
void Form2::load()
{
    move(0, 0);
    for (DesignLabel *label : m_valueLabels)
        label->setForeColour(toColour(form2::ValueForeColour));
}
