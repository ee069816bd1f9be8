// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Breaking at blanks and drawing with every blank counted, which Qt's own word wrap does not do; raised codes drawn
// as digits in a smaller size of the label's own face.
#include "common/blank_text.h"

#include "data/superscript.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// A run of a line: ordinary characters, or codes turned into the plain digits and minus they stand for.
struct Run {
    QString text;
    bool raised;
};

QList<Run> runsOf(const QString &line)
{
    QList<Run> runs;
    for (QChar c : line) {
        const bool raised = superscript::isCode(c.unicode());
        const QChar shown = raised ? QChar(superscript::plainFor(c.unicode())) : c;
        if (runs.isEmpty() || runs.back().raised != raised)
            runs.append({{}, raised});
        runs.back().text += shown;
    }
    return runs;
}

} // namespace

QList<BrokenLine> breakAtBlanks(const QString &text, const Advance &advance, qreal width)
{
    // Most texts fit on one line: one measurement settles them.
    const qreal whole = advance(text);
    if (whole <= width)
        return {{text, whole}};

    // A line carries its advance once it is known, so that nothing is measured twice.
    constexpr qreal Unknown = -1;
    QList<BrokenLine> lines;
    BrokenLine line{{}, 0};
    auto finish = [&] { lines.append({line.text, line.advance == Unknown ? advance(line.text) : line.advance}); };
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
        at = wordEnd;

        if (line.text.trimmed().isEmpty() || word.isEmpty()) {
            line = {line.text + blanks + word, Unknown};
            continue;
        }
        const QString longer = line.text + blanks + word;
        const qreal longerAdvance = longer == text ? whole : advance(longer);
        if (longerAdvance > width) {
            finish();
            line = {word, Unknown};
        } else {
            line = {longer, longerAdvance};
        }
    }
    finish();
    return lines;
}

QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    return breakAtBlanks(
        text, [&metrics](const QString &part) { return metrics.horizontalAdvance(part); }, width);
}

namespace {

// Four fifths of the size: digits of six pixels and more at 96 dpi.
QFont raisedFontFor(const QFont &font)
{
    QFont raised(font);
    raised.setPointSizeF(font.pointSizeF() * 0.8);
    return raised;
}

} // namespace

LineFace::LineFace(const QFont &font, const QPaintDevice *device, DrawnCodes codes)
    : m_codes(codes), m_font(font), m_raisedFont(raisedFontFor(font)), m_metrics(m_font, device),
      m_raisedMetrics(m_raisedFont, device)
{
    // Lifted by about a third of a capital, so that the raised digits' tops stand in line with the capitals.
    if (codes == DrawnCodes::Raised)
        m_rise = m_metrics.capHeight() * 0.45;
}

qreal LineFace::advance(const QString &line) const
{
    if (m_codes == DrawnCodes::AsStored)
        return m_metrics.horizontalAdvance(line);
    qreal total = 0;
    for (const Run &run : runsOf(line))
        total += (run.raised ? m_raisedMetrics : m_metrics).horizontalAdvance(run.text);
    return total;
}

qreal LineFace::ascent() const
{
    return m_metrics.ascent();
}

qreal LineFace::lineHeight() const
{
    return m_metrics.height();
}

void LineFace::draw(QPainter &painter, QPointF origin, const QString &line) const
{
    if (m_codes == DrawnCodes::AsStored) {
        painter.setFont(m_font);
        painter.drawText(origin, line);
        return;
    }
    for (const Run &run : runsOf(line)) {
        painter.setFont(run.raised ? m_raisedFont : m_font);
        painter.drawText(origin - QPointF(0, run.raised ? m_rise : 0), run.text);
        origin.rx() += (run.raised ? m_raisedMetrics : m_metrics).horizontalAdvance(run.text);
    }
}

void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical, DrawnCodes codes)
{
    const LineFace face(painter.font(), painter.device(), codes);
    const QList<BrokenLine> lines = breakAtBlanks(
        text, [&face](const QString &part) { return face.advance(part); }, rect.width());
    qreal y = rect.top();
    if (vertical == VerticalPlacement::Centre)
        y += (rect.height() - face.lineHeight() * lines.size()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    for (const BrokenLine &line : lines) {
        qreal x = rect.left();
        if (horizontal & Qt::AlignHCenter)
            x += (rect.width() - line.advance) / 2;
        face.draw(painter, QPointF(x, y + face.ascent()), line.text);
        y += face.lineHeight();
    }
    painter.restore();
}
