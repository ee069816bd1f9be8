// Breaking at blanks and drawing with every blank counted, which Qt's own word wrap does not do.
#include "blank_text.h"

#include <QPainter>

QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    // Most texts fit on one line: one measurement settles them. A two-word caption that does not fit is measured
    // whole once more while breaking; that measurement is kept.
    const qreal whole = metrics.horizontalAdvance(text);
    if (whole <= width)
        return {{text, whole}};
    auto advance = [&](const QString &part) { return part == text ? whole : metrics.horizontalAdvance(part); };

    QList<BrokenLine> lines;
    QString line;
    qreal lineAdvance = 0;
    bool measured = true;
    qsizetype at = 0;
    while (at < text.size()) {
        // One piece: a run of blanks and the word after it (the word may be missing at the end of the text).
        qsizetype wordStart = at;
        while (wordStart < text.size() && text.at(wordStart) == u' ')
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && text.at(wordEnd) != u' ')
            ++wordEnd;
        const QString blanks = text.sliced(at, wordStart - at);
        const QString word = text.sliced(wordStart, wordEnd - wordStart);
        if (!line.trimmed().isEmpty() && !word.isEmpty()) {
            const QString longer = line + blanks + word;
            const qreal longerAdvance = advance(longer);
            if (longerAdvance > width) {
                lines.append({line, measured ? lineAdvance : advance(line)});
                line = word;
                measured = false;
            } else {
                line = longer;
                lineAdvance = longerAdvance;
                measured = true;
            }
        } else {
            line += blanks + word;
            measured = false;
        }
        at = wordEnd;
    }
    lines.append({line, measured ? lineAdvance : advance(line)});
    return lines;
}

void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QList<BrokenLine> lines = breakAtBlanks(text, metrics, rect.width());
    const qreal lineHeight = metrics.height();
    qreal y = rect.top();
    if (vertical == VerticalPlacement::Centre)
        y += (rect.height() - lineHeight * lines.size()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    for (const BrokenLine &line : lines) {
        qreal x = rect.left();
        if (horizontal & Qt::AlignHCenter)
            x += (rect.width() - line.advance) / 2;
        painter.drawText(QPointF(x, y + metrics.ascent()), line.text);
        y += lineHeight;
    }
    painter.restore();
}
