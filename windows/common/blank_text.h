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
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;
class QPaintDevice;
class QRectF;

// How a label draws the superscript codes in its text: as the characters they are, or as the raised digits and
// minus they stand for.
enum class DrawnCodes { AsStored, Raised };

struct BrokenLine {
    qsizetype start; // where the line begins in the text
    QString text;
    qreal advance; // blanks included
};

// The width the text's characters from `from` up to `to` take when drawn.
using Advance = std::function<qreal(qsizetype from, qsizetype to)>;

// Lines of a text that is wider than `width`, broken at its blanks. The blank run at a break is dropped; leading and
// trailing blanks of the text stay. A word wider than the width stands alone on its line.
QList<BrokenLine> breakAtBlanks(const QString &text, const Advance &advance, qreal width);
QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width);

// A text in a control's face: the advance of any stretch of it, its lines in a width, and any stretch drawn. Codes
// drawn as stored are shaped once for the whole text, which every measurement and every line's glyphs then come
// from; raised codes are drawn in a smaller size of the same face.
class FacedText {
public:
    FacedText(const QString &text, const QFont &font, const QPaintDevice *device, DrawnCodes codes);
    ~FacedText();

    qreal advance(qsizetype from, qsizetype to) const;
    QList<BrokenLine> lines(qreal width) const;
    qreal ascent() const;
    qreal lineHeight() const;
    // Draws the characters from `from` up to `to` with their base line starting at `origin`, in the painter's pen.
    void draw(QPainter &painter, QPointF origin, qsizetype from, qsizetype to) const;

private:
    // Codes drawn raised: in a smaller size of the face, lifted.
    struct RaisedFace {
        QFont font;
        QFontMetricsF metrics;
        qreal rise;
    };

    QString m_text;
    QFont m_font;
    QFontMetricsF m_metrics;
    qreal m_ascent;
    qreal m_lineHeight;
    std::optional<RaisedFace> m_raised;
    std::unique_ptr<QTextLayout> m_shaped; // codes drawn as stored: the whole text on one line
};

enum class VerticalPlacement { Top, Centre };

// Draws the lines in the painter's font and pen, left-aligned or centred by their whole advance (blanks included),
// from the top of the rectangle or centred in it, cut at its edges.
void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical, DrawnCodes codes = DrawnCodes::AsStored);
