// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form2, the element detail window: one element's title and 21 values under their captions, values the user can
// select and copy.
#pragma once

#include "common/design_window.h"
#include "data/element_record.h"

#include <array>

struct PrintedPage;
class Announcement;
class DesignLabel;
class QAction;
class QMenu;

class Form2 : public DesignWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step (top-left of the screen, values in green).
    Form2();

    // Value label n (1..21), which shows field n; any other n throws std::out_of_range.
    DesignLabel *valueLabel(int n) const;

    // Tells a screen reader, wherever its focus is, which element the window now shows.
    void announce(const QString &element);

    // "Αντιγραφή", on Ctrl+C and in the context menu: the selected part of a value if the user selected one, or else
    // the title and each value after its caption, one a line; as plain text with the raised digits as Unicode
    // superscripts, and as HTML with <sup> for the programs that take it.
    void copy() const;

    // What «Εκτύπωση…» (Ctrl+P) and «Αποθήκευση ως PDF…», in the context menu, put on paper: the title over the
    // captions and values as the window places them, in portrait.
    PrintedPage printedElement() const;

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class MenuOpenedBy { Mouse, Keyboard };

    void load();
    void popUpMenu(QPoint at, MenuOpenedBy openedBy);

    std::array<DesignLabel *, FieldCount> m_valueLabels{};
    Announcement *m_announcement;
    QAction *m_copy;
    QAction *m_print;
    QAction *m_saveAsPdf;
    QMenu *m_menu;
};
