// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/filled_area.h"

#include <QPaintEvent>
#include <QPainter>

FilledArea::FilledArea(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    // Every pixel is painted here: Qt need not paint what lies behind first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledArea::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void FilledArea::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_colour);
}
