// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text laid out the way the windows' labels and buttons lay it out: broken only at blanks, every blank counted, and
// superscript codes raised where a label asks for it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;
class QRectF;

// How a label draws the superscript codes in its text: as the characters they are, or as the raised digits and
// minus they stand for.
enum class DrawnCodes { AsStored, Raised };

struct BrokenLine {
    QString text;
    qreal advance; // blanks included
};

// The width a piece of text takes when drawn.
using Advance = std::function<qreal(const QString &)>;

// Lines of a text that is wider than `width`, broken at its blanks. The blank run at a break is dropped; leading and
// trailing blanks of the text stay. A word wider than the width stands alone on its line.
QList<BrokenLine> breakAtBlanks(const QString &text, const Advance &advance, qreal width);
QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width);

// One line's face: the font, and for raised codes the smaller size of the same face they are drawn in.
class LineFace {
public:
    LineFace(const QFont &font, const QPaintDevice *device, DrawnCodes codes);

    qreal advance(const QString &line) const;
    qreal ascent() const;
    qreal lineHeight() const;
    // Draws a line with its base line starting at `origin`, in the painter's pen.
    void draw(QPainter &painter, QPointF origin, const QString &line) const;

private:
    DrawnCodes m_codes;
    QFont m_font;
    QFont m_raisedFont;
    QFontMetricsF m_metrics;
    QFontMetricsF m_raisedMetrics;
    qreal m_rise = 0;
};

enum class VerticalPlacement { Top, Centre };

// Draws the lines in the painter's font and pen, left-aligned or centred by their whole advance (blanks included),
// from the top of the rectangle or centred in it, cut at its edges.
void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical, DrawnCodes codes = DrawnCodes::AsStored);
