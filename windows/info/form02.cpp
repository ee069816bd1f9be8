// Building the information window from its design; OK and the close box both unload it.
#include "form02.h"

#include "design_button.h"
#include "form02_design.h"
#include "window_icon.h"

using namespace Qt::Literals::StringLiterals;

Form02::Form02()
{
    setObjectName(u"Form02"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringView(form02::Title).toString());
    setWindowIcon(programIcon());
    setFont(toFont(form02::WindowFont));
    fillBackground(this, toColour(form02::BackColour));

    m_text = new DesignLabel(form02::Label1, this);
    m_text->setForeColour(toColour(form02::TextColour));

    auto *ok = new DesignButton(QStringView(form02::OkCaption).toString(), toColour(form02::OkBack), this);
    ok->setObjectName(u"Command1"_s);
    ok->setGeometry(toPixels(form02::OkRect));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    setGeometry(centredOnScreen(this, toPixels(form02::ClientArea).size()));
}
