// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An area in one colour that paints itself, as the table's client area and its line. A palette of its own would do
// the same, but each of its children would resolve it again as it is made: the table's client area holds 147.
#pragma once

#include <QColor>
#include <QWidget>

class FilledArea : public QWidget {
    Q_OBJECT

public:
    FilledArea(const QColor &colour, QWidget *parent);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
