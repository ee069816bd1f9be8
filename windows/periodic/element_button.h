// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An element button: the designed button of element n, in its category's colour, read by its name and number, which
// it shows beside itself when the keyboard reaches it as when the pointer rests on it.
#pragma once

#include "common/design_button.h"

#include <QBasicTimer>

namespace form1 {
struct ElementButtonDesign;
}

class ElementButton : public DesignButton {
    Q_OBJECT

public:
    ElementButton(int atomicNumber, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ElementButton(int atomicNumber, const form1::ElementButtonDesign &design, QWidget *parent);

    int m_atomicNumber;
    // A timer of no object of its own: 118 buttons are made at start-up, and it costs nothing until started.
    QBasicTimer m_nameTipWait;
};
