// Building the periodic-table window from its design tables and wiring each element button to ShowElement.
#include "form1.h"

#include "element_button.h"
#include "element_table.h"
#include "form1_design.h"
#include "show_element.h"

using namespace Qt::Literals::StringLiterals;

Form1::Form1()
{
    setObjectName(u"Form1"_s);
    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    setCentralWidget(client);

    // Made in ascending atomic number, which is also the Tab order; it wraps from 118 to 1.
    for (int n = 1; n <= ElementCount; ++n) {
        auto *button = new ElementButton(n, client);
        connect(button, &QPushButton::clicked, this, [n] { ShowElement(element(n)); });
        m_elementButtons[n - 1] = button;
    }
    m_elementButtons.front()->setFocus();

    setToolTips();
}

ElementButton *Form1::elementButton(int atomicNumber) const
{
    return m_elementButtons[atomicNumber - 1];
}

// The last step of loading: every button but the two undiscovered places gets its element's name.
void Form1::setToolTips()
{
    for (ElementButton *button : m_elementButtons) {
        const std::u16string_view toolTip = form1::ElementButtons[button->atomicNumber() - 1].toolTip;
        if (!toolTip.empty())
            button->setToolTip(QStringView(toolTip).toString());
    }
}
