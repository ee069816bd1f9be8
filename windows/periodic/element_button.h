// An element button: the designed button of element n, in its category's colour.
#pragma once

#include "design_button.h"

class ElementButton : public DesignButton {
    Q_OBJECT

public:
    ElementButton(int atomicNumber, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }

private:
    int m_atomicNumber;
};
