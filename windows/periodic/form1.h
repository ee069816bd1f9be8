// Form1, the periodic-table window: the program's main window, with the 118 element buttons.
#pragma once

#include <QMainWindow>

#include <array>

class ElementButton;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step, which ends by giving the buttons their tooltips.
    Form1();

    ElementButton *elementButton(int atomicNumber) const;

private:
    void setToolTips();

    std::array<ElementButton *, 118> m_elementButtons{};
};
