// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' push button: a face in its own back colour with a raised edge, and a caption centred and broken at its
// blanks; a ring marks it when the keyboard has brought it the focus, and Space, Return and Enter press it then. Its
// edge and caption take the colours of the light scheme it was designed in, never the desktop's.
#pragma once

#include "common/design.h"

#include <QPushButton>

struct ButtonDesign {
    std::u16string_view name;
    std::u16string_view caption;
    TwipRect rect;
    DesignColour back;
};

class DesignButton : public QPushButton {
    Q_OBJECT

public:
    // Without a caption: the class that makes the button sets it in its own constructor. Qt keeps a widget's
    // accessibility interface by the widget's class at the time, so a caption set while a base class was being built
    // would have it make one interface for that class, then another for the button's own.
    DesignButton(const QColor &back, QWidget *parent);
    DesignButton(const ButtonDesign &design, QWidget *parent);

    QColor backColour() const { return m_back; }

    // Draws the edge, the face and the caption from the painter's origin: on the screen, and on a page. The focus
    // ring marks the keyboard on the screen only.
    void paintFace(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The face's colour, kept apart from any palette: a palette of a button's own costs each of the 118 element
    // buttons a resolution against its parent's.
    QColor m_back;
};
