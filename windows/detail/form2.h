// Form2, the element detail window: one element's title and 21 values under their captions.
#pragma once

#include <QWidget>

#include <array>

class DesignLabel;

class Form2 : public QWidget {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step (top-left of the screen, values in green).
    Form2();

    // Value label n (1..21), which shows field n.
    DesignLabel *valueLabel(int n) const;

private:
    std::array<DesignLabel *, 21> m_valueLabels{};
};
