// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' label: opaque, fixed in size, text from the top edge, broken at blanks, cut at its height; where the
// window asks for it, text the user can select with the mouse. It paints in its own back and text colours and the
// design's highlight, never the desktop's: a palette of its own for each label would cost a resolution at each
// change, and the desktop's scheme may be dark.
#pragma once

#include "common/blank_text.h"
#include "common/design.h"

#include <QLabel>

struct LabelDesign {
    std::u16string_view name;
    std::u16string_view caption;
    TwipRect rect;
    DesignFont font;
    DesignColour back;
    Qt::Alignment alignment = Qt::AlignHCenter;
    DrawnCodes codes = DrawnCodes::AsStored;
};

// A row left out of a table's initializer is all zeros: no name, no size.
constexpr bool isFilled(const LabelDesign &design)
{
    return !design.name.empty() && design.rect.width > 0 && design.rect.height > 0;
}

class DesignLabel : public QLabel {
    Q_OBJECT

public:
    DesignLabel(const LabelDesign &design, QWidget *parent);

    QColor backColour() const { return m_back; }
    QColor foreColour() const { return m_fore; }
    void setBackColour(const QColor &colour);
    void setForeColour(const QColor &colour);
    DrawnCodes codes() const { return m_codes; }

    // Lets the user select part of the text by dragging the mouse over it, and shows that part highlighted. Qt's own
    // selection (the text interaction flags) lays the text out by itself, not broken at blanks nor with raised codes,
    // so it would neither show here nor find the characters under the mouse.
    void makeSelectable();
    bool isSelectable() const { return m_selectable; }
    // The selected part of the text, exactly as stored; empty when nothing is selected.
    QString selectedPart() const;
    void clearSelection();

    // A new text in place of the old: any selection in the old one goes, and screen readers are told what they read
    // there before and read now.
    void rewrite(const QString &text);

    // Draws the label as it shows, its selection included, from the painter's origin: on the screen, and on a page.
    void paint(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct PlacedLine;
    QList<PlacedLine> placedLines(const FacedText &faced) const;
    qsizetype offsetAt(QPointF point) const;
    std::pair<qsizetype, qsizetype> selectedRange() const;
    QRegion selectionArea() const;

    DrawnCodes m_codes;
    QColor m_back;
    QColor m_fore;
    bool m_selectable = false;
    // The selection runs between the character boundaries where the mouse was pressed and where it is now.
    qsizetype m_anchor = 0;
    qsizetype m_end = 0;
};

// Drops the selection of every label of the window: a window holds one selection at a time, as a page does.
void clearSelections(QWidget *window);
