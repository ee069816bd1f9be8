// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Breaking at blanks and drawing with every blank counted, which Qt's own word wrap does not do; raised codes drawn
// as digits in a smaller size of the label's own face.
#include "common/blank_text.h"

#include "data/superscript.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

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
    const qreal whole = advance(0, text.size());
    if (whole <= width)
        return {{0, text, whole}};

    // A line carries its advance once it is known, so that nothing is measured twice.
    constexpr qreal Unknown = -1;
    QList<BrokenLine> lines;
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0;
    qreal lineAdvance = 0;
    auto finish = [&] {
        lines.append({lineStart, text.sliced(lineStart, lineEnd - lineStart),
                      lineAdvance == Unknown ? advance(lineStart, lineEnd) : lineAdvance});
    };
    qsizetype at = 0;
    while (at < text.size()) {
        // One piece: a run of blanks and the word after it (the word may be missing at the end of the text).
        qsizetype wordStart = at;
        while (wordStart < text.size() && text.at(wordStart) == u' ')
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && text.at(wordEnd) != u' ')
            ++wordEnd;
        at = wordEnd;

        if (QStringView(text).sliced(lineStart, lineEnd - lineStart).trimmed().isEmpty() || wordStart == wordEnd) {
            lineEnd = wordEnd;
            lineAdvance = Unknown;
            continue;
        }
        const qreal longerAdvance = lineStart == 0 && wordEnd == text.size() ? whole : advance(lineStart, wordEnd);
        if (longerAdvance > width) {
            finish();
            lineStart = wordStart;
            lineAdvance = Unknown;
        } else {
            lineAdvance = longerAdvance;
        }
        lineEnd = wordEnd;
    }
    finish();
    return lines;
}

QList<BrokenLine> breakAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    return breakAtBlanks(
        text, [&](qsizetype from, qsizetype to) { return metrics.horizontalAdvance(text.sliced(from, to - from)); },
        width);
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

FacedText::FacedText(const QString &text, const QFont &font, const QPaintDevice *device, DrawnCodes codes)
    : m_text(text), m_font(font), m_metrics(m_font, device), m_ascent(m_metrics.ascent()),
      m_lineHeight(m_metrics.height())
{
    if (codes == DrawnCodes::Raised) {
        // Lifted by about a third of a capital, so that the raised digits' tops stand in line with the capitals.
        const QFont raised = raisedFontFor(font);
        m_raised.emplace(RaisedFace{raised, QFontMetricsF(raised, device), m_metrics.capHeight() * 0.45});
        return;
    }
    // Shaping is most of what measuring and drawing text costs: done once here, the whole text on one line.
    m_shaped = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_shaped->setTextOption(option);
    m_shaped->setCacheEnabled(true);
    m_shaped->beginLayout();
    m_shaped->createLine();
    m_shaped->endLayout();
}

FacedText::~FacedText() = default;

qreal FacedText::advance(qsizetype from, qsizetype to) const
{
    if (m_shaped) {
        const QTextLine line = m_shaped->lineAt(0);
        return line.cursorToX(int(to)) - line.cursorToX(int(from));
    }
    qreal total = 0;
    for (const Run &run : runsOf(m_text.sliced(from, to - from)))
        total += (run.raised ? m_raised->metrics : m_metrics).horizontalAdvance(run.text);
    return total;
}

QList<BrokenLine> FacedText::lines(qreal width) const
{
    return breakAtBlanks(
        m_text, [this](qsizetype from, qsizetype to) { return advance(from, to); }, width);
}

qreal FacedText::ascent() const
{
    return m_ascent;
}

qreal FacedText::lineHeight() const
{
    return m_lineHeight;
}

void FacedText::draw(QPainter &painter, QPointF origin, qsizetype from, qsizetype to) const
{
    if (from >= to)
        return;
    if (m_shaped) {
        // The glyphs stand where the whole text put them: shifted so that the stretch begins at the origin. Taken from
        // the line, not the layout, which costs more: it also merges the runs of each font into one.
        const QTextLine line = m_shaped->lineAt(0);
        const QPointF shift(origin.x() - line.cursorToX(int(from)), origin.y() - line.ascent());
        for (const QGlyphRun &run : line.glyphRuns(int(from), int(to - from)))
            painter.drawGlyphRun(shift, run);
        return;
    }
    for (const Run &run : runsOf(m_text.sliced(from, to - from))) {
        painter.setFont(run.raised ? m_raised->font : m_font);
        painter.drawText(origin - QPointF(0, run.raised ? m_raised->rise : 0), run.text);
        origin.rx() += (run.raised ? m_raised->metrics : m_metrics).horizontalAdvance(run.text);
    }
}

void drawBrokenText(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment horizontal,
                    VerticalPlacement vertical, DrawnCodes codes)
{
    const FacedText faced(text, painter.font(), painter.device(), codes);
    const QList<BrokenLine> lines = faced.lines(rect.width());
    qreal y = rect.top();
    if (vertical == VerticalPlacement::Centre)
        y += (rect.height() - faced.lineHeight() * lines.size()) / 2;
    // Only text that runs past the rectangle needs cutting, and most fits: a cut costs a saved painter state.
    const bool cut = faced.lineHeight() * lines.size() > rect.height() ||
                     std::ranges::any_of(lines, [&](const BrokenLine &line) { return line.advance > rect.width(); });
    if (cut) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (const BrokenLine &line : lines) {
        qreal x = rect.left();
        if (horizontal & Qt::AlignHCenter)
            x += (rect.width() - line.advance) / 2;
        faced.draw(painter, QPointF(x, y + faced.ascent()), line.start, line.start + line.text.size());
        y += faced.lineHeight();
    }
    if (cut)
        painter.restore();
}
