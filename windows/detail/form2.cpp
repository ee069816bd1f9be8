// Building the detail window from its design table; OK and the close box both unload it.
#include "form2.h"

#include "design_button.h"
#include "form2_design.h"
#include "window_icon.h"

using namespace Qt::Literals::StringLiterals;

Form2::Form2()
{
    setObjectName(u"Form2"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    resize(toPixels(form2::ClientArea).size());
    setFont(toFont(form2::WindowFont));
    fillBackground(this, toColour(form2::BackColour));

    for (int i = 0; i < int(form2::Labels.size()); ++i) {
        const LabelDesign &design = form2::Labels[i];
        const bool raised = design.font.family == form2::Chemical1Bold.family;
        auto *label = new DesignLabel(design, this, raised ? DesignLabel::Codes::Raised : DesignLabel::Codes::AsStored);
        if (i < form2::ValueLabelCount)
            m_valueLabels[i] = label;
    }

    // Created last, so it stands in front of the six labels it overlaps.
    auto *ok = new DesignButton(QStringView(form2::OkButton.caption).toString(), toColour(form2::OkButton.back), this);
    ok->setObjectName(QStringView(form2::OkButton.name).toString());
    ok->setGeometry(toPixels(form2::OkButton.rect));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // Load step: the outer frame at the screen's top-left, the values in green.
    move(0, 0);
    for (DesignLabel *label : m_valueLabels)
        label->setForeColour(toColour(form2::ValueForeColour));
}

DesignLabel *Form2::valueLabel(int n) const
{
    return m_valueLabels[n - 1];
}
