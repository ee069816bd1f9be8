// Breaking at blanks and drawing with every blank counted, which Qt's own word wrap does not do.
#include "blank_text.h"

#include <QPainter>

QStringList breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    QString line;
    qsizetype at = 0;
    while (at < text.size()) {
        // One piece: a run of blanks and the word after it (the word may be missing at the end of the text).
        qsizetype wordStart = at;
        while (wordStart < text.size() && text.at(wordStart) == u' ')
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && text.at(wordEnd) != u' ')
            ++wordEnd;
        const QStringView blanks = QStringView(text).sliced(at, wordStart - at);
        const QStringView word = QStringView(text).sliced(wordStart, wordEnd - wordStart);
        const bool lineHasWord = !line.trimmed().isEmpty();
        if (lineHasWord && !word.isEmpty() && metrics.horizontalAdvance(line + blanks.toString() + word.toString()) > width) {
            lines.append(line);
            line = word.toString();
        } else {
            line += blanks;
            line += word;
        }
        at = wordEnd;
    }
    lines.append(line);
    return lines;
}

void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QStringList lines = breakAtBlanks(text, metrics, rect.width());
    const qreal lineHeight = metrics.height();
    qreal y = rect.top();
    if (vertical == VerticalPlacement::Centre)
        y += (rect.height() - lineHeight * lines.size()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    for (const QString &line : lines) {
        qreal x = rect.left();
        if (horizontal & Qt::AlignHCenter)
            x += (rect.width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPointF(x, y + metrics.ascent()), line);
        y += lineHeight;
    }
    painter.restore();
}
