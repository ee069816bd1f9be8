// The windows' label: opaque, fixed in size, text from the top edge, broken at blanks, cut at its height.
#pragma once

#include "common/blank_text.h"
#include "common/design.h"

#include <QLabel>

struct LabelDesign {
    std::u16string_view name;
    std::u16string_view caption;
    TwipRect rect;
    DesignFont font;
    DesignColour back;
    Qt::Alignment alignment = Qt::AlignHCenter;
    DrawnCodes codes = DrawnCodes::AsStored;
};

// A row left out of a table's initializer is all zeros: no name, no size.
constexpr bool isFilled(const LabelDesign &design)
{
    return !design.name.empty() && design.rect.width > 0 && design.rect.height > 0;
}

class DesignLabel : public QLabel {
    Q_OBJECT

public:
    DesignLabel(const LabelDesign &design, QWidget *parent);

    void setBackColour(const QColor &colour);
    void setForeColour(const QColor &colour);
    DrawnCodes codes() const { return m_codes; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DrawnCodes m_codes;
};
