// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the detail window from its design table; OK and the close box both unload it. Copying what it shows.
#include "detail/form2.h"

#include "common/accessibility.h"
#include "common/design_button.h"
#include "common/printing.h"
#include "data/superscript.h"
#include "detail/form2_design.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QtMath>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

Form2::Form2() : DesignWindow(form2::Window)
{
    std::array<DesignLabel *, form2::Labels.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = new DesignLabel(form2::Labels[i], this);
    std::copy_n(labels.begin(), m_valueLabels.size(), m_valueLabels.begin());
    // A caption is its value's buddy, as a label names the field beside it: screen readers read them together.
    for (std::size_t v = 0; v < m_valueLabels.size(); ++v) {
        labels[form2::CaptionOfField[v] - 1]->setBuddy(m_valueLabels[v]);
        m_valueLabels[v]->makeSelectable();
    }
    // Made last, so it stands in front of the six labels it overlaps.
    addOkButton(form2::OkButton);
    m_announcement = new Announcement(this);
    m_copy = new QAction(u"Αντιγραφή"_s, this);
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this, &Form2::copy);
    addAction(m_copy);
    const PrintActions printing = addPrintActions(this, [this] { return printedElement(); });
    m_print = printing.print;
    m_saveAsPdf = printing.saveAsPdf;
    addActions({m_print, m_saveAsPdf});
    // One menu for the window's life: a screen reader may still ask about its items once it has closed.
    m_menu = new QMenu(this);
    m_menu->addActions({m_copy, m_print, m_saveAsPdf});
    // The keyboard's keys for the context menu, which opens over the control that has the focus.
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto *menuKey = new QShortcut(key, this);
        connect(menuKey, &QShortcut::activated, this, [this] {
            const QWidget *at = focusWidget() ? focusWidget() : this;
            popUpMenu(at->mapToGlobal(at->rect().center()), MenuOpenedBy::Keyboard);
        });
    }
    load();
}

DesignLabel *Form2::valueLabel(int n) const
{
    return m_valueLabels.at(std::size_t(n - 1));
}

void Form2::announce(const QString &element)
{
    m_announcement->announce(element);
}

// The outer frame at the top-left of the table's monitor, the values in green.
void Form2::load()
{
    placeOnTableScreen();
    for (DesignLabel *label : m_valueLabels)
        label->setForeColour(toColour(form2::ValueForeColour));
}

namespace {

// A value text as it reads: every superscript code as its Unicode superscript.
QString plainText(const QString &stored)
{
    QString plain = stored;
    for (QChar &c : plain)
        c = QChar(superscript::shownFor(c.unicode()));
    return plain;
}

// A value text as HTML: each run of codes as the digits and minus they stand for, raised with <sup>.
QString htmlText(const QString &stored)
{
    QString html;
    bool raised = false;
    for (QChar c : stored) {
        const bool code = superscript::isCode(c.unicode());
        if (code != raised)
            html += code ? u"<sup>"_s : u"</sup>"_s;
        raised = code;
        html += code ? QString(QChar(superscript::plainFor(c.unicode()))) : QString(c).toHtmlEscaped();
    }
    if (raised)
        html += u"</sup>"_s;
    return html;
}

QString htmlDocument(const QString &body)
{
    return u"<html><head><meta charset=\"utf-8\"></head><body>"_s + body + u"</body></html>"_s;
}

// A caption as designed, without the blanks that only placed it.
QString captionOfField(int n)
{
    return QStringView(form2::Labels[form2::CaptionOfField[n - 1] - 1].caption).toString().simplified();
}

} // namespace

void Form2::copy() const
{
    auto *copied = new QMimeData;
    const auto selected =
        std::ranges::find_if(m_valueLabels, [](DesignLabel *v) { return !v->selectedPart().isEmpty(); });
    if (selected != m_valueLabels.end()) {
        const QString part = (*selected)->selectedPart();
        copied->setText(plainText(part));
        copied->setHtml(htmlDocument(htmlText(part)));
    } else {
        // Caption and value apart by a tab, so that a spreadsheet takes them as two columns; the values as stored,
        // blanks included. The HTML is a table of the same rows under the title.
        const QString title = windowTitle().simplified();
        QStringList lines{title};
        QString rows;
        for (int n = 1; n <= FieldCount; ++n) {
            const QString value = valueLabel(n)->text();
            lines.append(captionOfField(n) + u'\t' + plainText(value));
            rows += u"<tr><td>%1</td><td>%2</td></tr>"_s.arg(captionOfField(n).toHtmlEscaped(), htmlText(value));
        }
        copied->setText(lines.join(u'\n'));
        copied->setHtml(htmlDocument(u"<p>%1</p><table>%2</table>"_s.arg(title.toHtmlEscaped(), rows)));
    }
    QGuiApplication::clipboard()->setMimeData(copied);
}

PrintedPage Form2::printedElement() const
{
    const QFont titleFont = toFont(form2::PrintedTitleFont);
    const int labelsTop = qCeil(QFontMetricsF(titleFont).height()) + toPixels(form2::PrintedTitleGap);
    const QSize client = toPixels(form2::Window.clientArea).size();
    const QString title = windowTitle().simplified();
    return {title,
            title,
            QPageLayout::Portrait,
            QSizeF(client.width(), labelsTop + client.height()),
            [this, titleFont, labelsTop, client](QPainter &painter) {
                painter.setFont(titleFont);
                painter.setPen(toColour(SystemColour::WindowText));
                drawBrokenText(painter, QRectF(0, 0, client.width(), labelsTop), windowTitle(), Qt::AlignLeft,
                               VerticalPlacement::Top);
                // The labels only, OK being for the screen, cut where the window cuts its right column.
                painter.translate(0, labelsTop);
                painter.setClipRect(QRect(QPoint(), client));
                for (const DesignLabel *label : findChildren<DesignLabel *>(Qt::FindDirectChildrenOnly)) {
                    painter.save();
                    painter.translate(label->pos());
                    label->paint(painter);
                    painter.restore();
                }
            },
            Qt::AlignHCenter | Qt::AlignTop};
}

// The window is named by its title; Qt does not tell screen readers when a title changes.
void Form2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    DesignWindow::changeEvent(event);
}

void Form2::contextMenuEvent(QContextMenuEvent *event)
{
    popUpMenu(event->globalPos(),
              event->reason() == QContextMenuEvent::Keyboard ? MenuOpenedBy::Keyboard : MenuOpenedBy::Mouse);
}

void Form2::popUpMenu(QPoint at, MenuOpenedBy openedBy)
{
    m_menu->popup(at);
    // Opened from the keyboard, the menu lights its first item: the keys go on from there, and a screen reader,
    // told of the item, says the menu has opened.
    if (openedBy == MenuOpenedBy::Keyboard)
        m_menu->setActiveAction(m_copy);
}

// A left press on the window's back or on a caption drops the selection, as one on a value does.
void Form2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        clearSelections(this);
    DesignWindow::mousePressEvent(event);
}
