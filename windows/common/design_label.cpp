// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting a label's text with its blanks counted and its superscript codes raised where its design asks; selecting
// part of it with the mouse, found and highlighted where the text is drawn.
#include "common/design_label.h"

#include "common/accessibility.h"
#include "common/blank_text.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

DesignLabel::DesignLabel(const LabelDesign &design, QWidget *parent)
    : QLabel(parent), m_codes(design.codes), m_back(toColour(design.back)),
      m_fore(designPalette().color(QPalette::WindowText))
{
    // Set here, not by QLabel's constructor: Qt keeps a widget's accessibility interface by the widget's class at the
    // time, and would make one for QLabel first, then another for this class.
    setText(QStringView(design.caption).toString());
    setObjectName(QStringView(design.name).toString());
    setGeometry(toPixels(design.rect));
    setFont(toFont(design.font));
    setAlignment(design.alignment | Qt::AlignTop);
    // Every pixel is painted here: Qt need not paint what lies behind first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesignLabel::setBackColour(const QColor &colour)
{
    if (colour == m_back)
        return;
    m_back = colour;
    update();
}

void DesignLabel::setForeColour(const QColor &colour)
{
    if (colour == m_fore)
        return;
    m_fore = colour;
    update();
}

void DesignLabel::makeSelectable()
{
    m_selectable = true;
    setCursor(Qt::IBeamCursor);
}

// A line of the text where drawBrokenText puts it: its first character's place in the text, its left edge and its top.
struct DesignLabel::PlacedLine {
    qsizetype start;
    QString text;
    qreal left;
    qreal top;
};

QList<DesignLabel::PlacedLine> DesignLabel::placedLines(const FacedText &faced) const
{
    QList<PlacedLine> placed;
    qreal top = 0;
    const QRectF area(rect());
    for (const BrokenLine &line : faced.lines(area.width())) {
        const qreal left = alignment() & Qt::AlignHCenter ? (area.width() - line.advance) / 2 : 0;
        placed.append({line.start, line.text, left, top});
        top += faced.lineHeight();
    }
    return placed;
}

// The character boundary nearest the point, on the line under it; above or below the text, on its first or last line
// that shows.
qsizetype DesignLabel::offsetAt(QPointF point) const
{
    const FacedText faced(text(), font(), this, m_codes);
    const QList<PlacedLine> lines = placedLines(faced);
    qsizetype shown = 1;
    while (shown < lines.size() && lines[shown].top < height())
        ++shown;
    const auto row = std::clamp<qsizetype>(qsizetype(std::floor(point.y() / faced.lineHeight())), 0, shown - 1);
    const PlacedLine &line = lines[row];
    qsizetype nearest = 0;
    qreal distance = std::abs(point.x() - line.left);
    for (qsizetype k = 1; k <= line.text.size(); ++k) {
        const qreal d = std::abs(point.x() - line.left - faced.advance(line.start, line.start + k));
        if (d < distance) {
            distance = d;
            nearest = k;
        }
    }
    return line.start + nearest;
}

std::pair<qsizetype, qsizetype> DesignLabel::selectedRange() const
{
    // A text written in since the selection was made may be shorter.
    const qsizetype size = text().size();
    return {std::min({m_anchor, m_end, size}), std::min(std::max(m_anchor, m_end), size)};
}

QString DesignLabel::selectedPart() const
{
    const auto [from, to] = selectedRange();
    return text().sliced(from, to - from);
}

void DesignLabel::clearSelection()
{
    if (m_anchor == m_end)
        return;
    m_anchor = m_end = 0;
    update();
}

void DesignLabel::rewrite(const QString &text)
{
    if (text == this->text())
        return;
    clearSelection();
    const QString before = spokenText(*this);
    setText(text);
    QAccessibleTextUpdateEvent event(this, 0, before, spokenText(*this));
    QAccessible::updateAccessibility(&event);
}

// The selected characters' boxes, a line high, on each line they run over.
QRegion DesignLabel::selectionArea() const
{
    const auto [from, to] = selectedRange();
    if (from == to)
        return {};
    const FacedText faced(text(), font(), this, m_codes);
    QRegion area;
    for (const PlacedLine &line : placedLines(faced)) {
        const qsizetype first = std::max(from, line.start) - line.start;
        const qsizetype last = std::min(to, line.start + line.text.size()) - line.start;
        if (first >= last)
            continue;
        const qreal left = line.left + faced.advance(line.start, line.start + first);
        const qreal right = line.left + faced.advance(line.start, line.start + last);
        area += QRectF(left, line.top, right - left, faced.lineHeight()).toAlignedRect();
    }
    return area;
}

void DesignLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter);
}

void DesignLabel::paint(QPainter &painter) const
{
    painter.fillRect(rect(), m_back);
    painter.setFont(font());
    painter.setPen(m_fore);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    drawBrokenText(painter, rect(), text(), horizontal, VerticalPlacement::Top, m_codes);
    const QRegion selected = selectionArea();
    if (selected.isEmpty())
        return;
    // The selected characters drawn again, on the highlight and in its text colour, as text fields show a selection;
    // within whatever cut the painter already has (a printed page cuts the values where the window does).
    painter.setClipRegion(selected, Qt::IntersectClip);
    const QPalette design = designPalette();
    painter.fillRect(rect(), design.color(QPalette::Highlight));
    painter.setPen(design.color(QPalette::HighlightedText));
    drawBrokenText(painter, rect(), text(), horizontal, VerticalPlacement::Top, m_codes);
}

// A left press starts a selection here and drops the window's other one; a right press keeps it for the context menu.
// A press on a label with nothing to select goes on to the window.
void DesignLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_selectable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    clearSelections(parentWidget());
    m_anchor = m_end = offsetAt(event->position());
}

void DesignLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selectable || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    const qsizetype end = offsetAt(event->position());
    if (end == m_end)
        return;
    m_end = end;
    update();
}

void clearSelections(QWidget *window)
{
    if (!window)
        return;
    for (DesignLabel *label : window->findChildren<DesignLabel *>(Qt::FindDirectChildrenOnly))
        label->clearSelection();
}
