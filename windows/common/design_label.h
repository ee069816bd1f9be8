// The windows' label: opaque, fixed in size, text from the top edge, broken at blanks, cut at its height.
#pragma once

#include "design.h"

#include <QLabel>

// How a label draws the superscript codes in its text: as the characters they are, or as the raised digits and
// minus they stand for.
enum class DrawnCodes { AsStored, Raised };

struct LabelDesign {
    std::u16string_view name;
    std::u16string_view caption;
    TwipRect rect;
    DesignFont font;
    DesignColour back;
    Qt::Alignment alignment = Qt::AlignHCenter;
    DrawnCodes codes = DrawnCodes::AsStored;
};

class DesignLabel : public QLabel {
    Q_OBJECT

public:
    DesignLabel(const LabelDesign &design, QWidget *parent);

    void setBackColour(const QColor &colour);
    void setForeColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DrawnCodes m_codes;
};
