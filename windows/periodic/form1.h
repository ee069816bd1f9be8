// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1, the periodic-table window: the program's main window, with the 118 element buttons, the headings, the
// legend and the File and Help menus; the arrows, Home, End and typing move the focus through the buttons.
#pragma once

#include "periodic/element_search.h"

#include <QMainWindow>

#include <array>

struct PrintedPage;
class DesignLabel;
class ElementButton;
class FilledArea;
class QTimer;

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Loading: the design properties, then the window's own load step, which recolours the window and its headings
    // and ends by giving the buttons their tooltips. Shown maximized by the caller.
    Form1();

    // The button of element 1..118; any other number throws std::out_of_range.
    ElementButton *elementButton(int atomicNumber) const;

    // What «Εκτύπωση…» and «Αποθήκευση ως PDF…» put on paper: the table as designed, in landscape.
    PrintedPage printedTable() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createControls();
    void load();
    void setToolTips();
    void focusElement(int atomicNumber);
    void moveBetweenWindows();

    FilledArea *m_client = nullptr;
    FilledArea *m_line = nullptr;
    std::array<DesignLabel *, 28> m_labels{};
    std::array<ElementButton *, 118> m_elementButtons{};
    // The element whose values the detail window shows, the last one opened; 0 before the first.
    int m_shownElement = 0;
    TypedText m_typedText;
    QTimer *m_typingPause = nullptr;
};
