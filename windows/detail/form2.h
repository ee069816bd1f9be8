// Form2, the element detail window: one element's title and 21 values under their captions.
#pragma once

#include "common/design_window.h"
#include "data/element_record.h"

#include <array>

class DesignLabel;

class Form2 : public DesignWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step (top-left of the screen, values in green).
    Form2();

    // Value label n (1..21), which shows field n.
    DesignLabel *valueLabel(int n) const;

private:
    void load();

    std::array<DesignLabel *, FieldCount> m_valueLabels{};
};
