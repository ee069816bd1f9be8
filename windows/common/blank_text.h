// Text laid out the way the windows' labels and buttons lay it out: broken only at blanks, every blank counted.
#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QString>

class QPainter;
class QRectF;

struct BrokenLine {
    QString text;
    qreal advance; // blanks included
};

// Lines of a text that is wider than `width`, broken at its blanks. The blank run at a break is dropped; leading and
// trailing blanks of the text stay. A word wider than the width stands alone on its line.
QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width);

enum class VerticalPlacement { Top, Centre };

// Draws the lines in the painter's font and pen, left-aligned or centred by their whole advance (blanks included),
// from the top of the rectangle or centred in it, cut at its edges.
void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical);
