// Building the detail window from its design table; OK and the close box both unload it.
#include "detail/form2.h"

#include "common/design_button.h"
#include "detail/form2_design.h"

#include <algorithm>

Form2::Form2() : DesignWindow(form2::Window)
{
    std::array<DesignLabel *, form2::Labels.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = new DesignLabel(form2::Labels[i], this);
    std::copy_n(labels.begin(), m_valueLabels.size(), m_valueLabels.begin());
    // A caption is its value's buddy, as a label names the field beside it: screen readers read them together.
    for (std::size_t v = 0; v < m_valueLabels.size(); ++v)
        labels[form2::CaptionOfField[v] - 1]->setBuddy(m_valueLabels[v]);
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
