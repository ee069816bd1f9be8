// Form1, the periodic-table window: the program's main window, with the 118 element buttons, the headings, the
// legend and the File and Help menus.
#pragma once

#include <QMainWindow>

#include <array>

class DesignLabel;
class ElementButton;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step, which recolours the window and its headings
    // and ends by giving the buttons their tooltips. Shown maximized by the caller.
    Form1();

    ElementButton *elementButton(int atomicNumber) const;

private:
    void createMenus();
    void createControls();
    void load();
    void setToolTips();

    std::array<DesignLabel *, 28> m_labels{};
    std::array<ElementButton *, 118> m_elementButtons{};
};
