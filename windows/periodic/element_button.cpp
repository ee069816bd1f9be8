// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An element button takes its caption, place, colour and font from the grid's design table, its accessible name from
// the element's name and number, and shows its tooltip to the keyboard too.
#include "periodic/element_button.h"

#include "periodic/form1_design.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimerEvent>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

ElementButton::ElementButton(int atomicNumber, QWidget *parent)
    : ElementButton(atomicNumber, form1::ElementButtons[atomicNumber - 1], parent)
{
}

ElementButton::ElementButton(int atomicNumber, const form1::ElementButtonDesign &design, QWidget *parent)
    : DesignButton(toColour(form1::backColour(design.category)), parent), m_atomicNumber(atomicNumber)
{
    setText(QStringView(design.caption).toString());
    setObjectName(u"Command"_s + QString::number(atomicNumber));
    setGeometry(toPixels(design.place.left), toPixels(design.place.top), toPixels(form1::ButtonWidth),
                toPixels(form1::ButtonHeight));
    setFont(toFont(form1::designFont(design.font)));

    // Read as "name, number, category" ("Άργυρος, 47, μέταλλο"): the category is what the eye reads from the colour.
    // The places with no name say that their element has not been found yet. No description: a reader would say it
    // after the name, as a second utterance, and the symbol is said with the name when the element opens.
    const QStringView name = QStringView(design.toolTip).trimmed();
    QString spoken =
        (name.isEmpty() ? u"Δεν έχει ανακαλυφθεί ακόμα"_s : name.toString()) + u", "_s + QString::number(atomicNumber);
    if (const std::u16string_view category = form1::spokenCategory(design.category); !category.empty())
        spoken += u", "_s + QStringView(category).toString();
    setAccessibleName(spoken);
}

// A keyboard user reads the name where a mouse user does: the tooltip shows when Tab or Backtab reaches the button,
// or the table's arrows and typing (a shortcut's focus), as if the pointer rested on its middle, and after the same
// wait. A held key passes over the buttons without a tip for each: shown and hidden at that pace, a pop-up upsets
// Qt 6.4's Wayland client (a locked mutex destroyed on mutter, a protocol error on sway).
void ElementButton::focusInEvent(QFocusEvent *event)
{
    DesignButton::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        m_nameTipWait.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this), this);
}

void ElementButton::focusOutEvent(QFocusEvent *event)
{
    m_nameTipWait.stop();
    DesignButton::focusOutEvent(event);
}

// Escape puts away the name that the focus brought, and leaves the focus where it is.
void ElementButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && QToolTip::isVisible()) {
        QToolTip::hideText();
        return;
    }
    DesignButton::keyPressEvent(event);
}

void ElementButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nameTipWait.timerId()) {
        DesignButton::timerEvent(event);
        return;
    }
    // Still focused: losing the focus stops the wait.
    m_nameTipWait.stop();
    QToolTip::showText(mapToGlobal(rect().center()), toolTip(), this);
}
