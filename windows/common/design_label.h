// The windows' label: opaque, fixed in size, text from the top edge, broken at blanks, cut at its height.
#pragma once

#include "design.h"

#include <QLabel>

struct LabelDesign {
    std::u16string_view name;
    std::u16string_view caption;
    TwipRect rect;
    DesignFont font;
    DesignColour back;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

class DesignLabel : public QLabel {
    Q_OBJECT

public:
    // How the label draws superscript codes: as they are, or as the raised digits and minus they stand for.
    enum class Codes { AsStored, Raised };

    DesignLabel(const LabelDesign &design, QWidget *parent, Codes codes = Codes::AsStored);

    void setBackColour(const QColor &colour);
    void setForeColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Codes m_codes;
};
