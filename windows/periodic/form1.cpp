// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the periodic-table window from its design tables, wiring each element button to ShowElement and the menus
// to their commands.
#include "periodic/form1.h"

#include "common/author.h"
#include "common/design_label.h"
#include "common/design_window.h"
#include "common/filled_area.h"
#include "common/placement.h"
#include "common/printing.h"
#include "common/window_icon.h"
#include "data/element_table.h"
#include "detail/show_element.h"
#include "info/show_information.h"
#include "periodic/element_button.h"
#include "periodic/form1_design.h"
#include "periodic/grid_moves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

Form1::Form1()
{
    setObjectName(u"Form1"_s);
    setWindowTitle(QStringView(form1::TitleBeforeAddress).toString() + QStringView(AuthorAddress).toString());
    setWindowIcon(programIcon());
    createMenus();
    createControls();
    // A second without a key ends the text typed to find an element; the next key starts a new one.
    m_typingPause = new QTimer(this);
    m_typingPause->setObjectName(u"typingPause"_s);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(1000);
    connect(m_typingPause, &QTimer::timeout, this, [this] { m_typedText.clear(); });
    // Restored, the client area below the menu bar has its design size, and the frame stands centred on the screen.
    setGeometry(centredFrame(
        this, QSize(toPixels(form1::ClientWidth), toPixels(form1::ClientHeight) + menuBar()->sizeHint().height())));
    load();
}

// The labels, the line and the element buttons, in the client area below the menu bar.
void Form1::createControls()
{
    // Each control has its design font and draws in the colours of the light scheme the window was designed in,
    // whatever the desktop's; so does the client area, in the window colour of that scheme until the load step
    // recolours it. The menus keep the desktop's font and colours. The client area sets no font or palette of its own:
    // each of its 147 controls would resolve it again.
    m_client = new FilledArea(designPalette().color(QPalette::Window), this);
    m_client->setObjectName(u"client"_s);
    setCentralWidget(m_client);

    // Labels first: the element buttons stand in front of those they overlap.
    static_assert(std::tuple_size_v<decltype(m_labels)> == form1::Labels.size());
    for (std::size_t i = 0; i < form1::Labels.size(); ++i)
        m_labels[i] = new DesignLabel(form1::Labels[i], m_client);

    m_line = new FilledArea(toColour(form1::Line1.colour), m_client);
    m_line->setObjectName(QStringView(form1::Line1.name).toString());
    m_line->setGeometry(toPixels(form1::Line1.left), toPixels(form1::Line1.top),
                        toPixels(form1::Line1.right - form1::Line1.left), form1::Line1.widthPixels);

    // Made in ascending atomic number, which is also the Tab order; it wraps from 118 to 1.
    static_assert(std::tuple_size_v<decltype(m_elementButtons)> == form1::ElementButtons.size());
    for (int n = 1; n <= ElementCount; ++n) {
        auto *button = new ElementButton(n, m_client);
        connect(button, &QPushButton::clicked, this, [this, n] {
            m_shownElement = n;
            ShowElement(element(n));
        });
        button->installEventFilter(this);
        m_elementButtons[n - 1] = button;
    }
    m_elementButtons.front()->setFocus();
}

ElementButton *Form1::elementButton(int atomicNumber) const
{
    return m_elementButtons.at(std::size_t(atomicNumber - 1));
}

namespace {

// The move an arrow, Home or End asks for, on the keypad too; with Shift, Ctrl or Alt the key is left to Qt.
std::optional<form1::GridMove> gridMove(const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return {};
    switch (key.key()) {
    case Qt::Key_Left:
        return form1::GridMove::Left;
    case Qt::Key_Right:
        return form1::GridMove::Right;
    case Qt::Key_Up:
        return form1::GridMove::Up;
    case Qt::Key_Down:
        return form1::GridMove::Down;
    case Qt::Key_Home:
        return form1::GridMove::RowStart;
    case Qt::Key_End:
        return form1::GridMove::RowEnd;
    default:
        return {};
    }
}

// Text that may name an element: printable, without blanks (Space presses the button), and not a Ctrl, Alt or Meta
// combination. A dead key has no text yet: the letter it accents brings it.
bool isTypedText(const QKeyEvent &key)
{
    if (key.text().isEmpty() || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QList<uint> characters = key.text().toUcs4();
    return std::ranges::all_of(characters, [](uint c) { return QChar::isPrint(c) && !QChar::isSpace(c); });
}

} // namespace

// The keys of the element buttons, before the buttons see them: the arrows, Home and End move through the grid as it
// is drawn, and typing goes to the element the typed text names, or beeps. Escape ends the typed text and goes on to
// the button, which puts its name away; Tab, Space and Enter stay the buttons'. Keys reach the buttons only while the
// table has the keyboard: an open menu or another window takes them first.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *button = qobject_cast<ElementButton *>(watched);
    Q_ASSERT(button);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (const std::optional<form1::GridMove> move = gridMove(*key)) {
        focusElement(form1::moveFrom(button->atomicNumber(), *move));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        m_typingPause->stop();
        m_typedText.clear();
    }
    if (!isTypedText(*key))
        return false;
    // A held key repeats its letter, which names nothing more and would only beep.
    if (key->isAutoRepeat())
        return true;
    m_typingPause->start();
    if (const std::optional<int> found = m_typedText.add(key->text()))
        focusElement(*found);
    else
        QApplication::beep();
    return true;
}

// A move by the table's keys: the focus frame shows, the name shows beside the button and a screen reader hears it,
// as for Tab.
void Form1::focusElement(int atomicNumber)
{
    elementButton(atomicNumber)->setFocus(Qt::ShortcutFocusReason);
}

namespace {

// A menu of the bar, read by its title when open, as the bar reads it.
QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->setAccessibleName(caption);
    return menu;
}

QAction *addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

void Form1::createMenus()
{
    QMenu *file = addMenu(menuBar(), u"μνΑ"_s, u"Αρχείο"_s);
    const PrintActions printing = addPrintActions(this, [this] { return printedTable(); });
    printing.print->setObjectName(u"μνΑΕκ"_s);
    printing.saveAsPdf->setObjectName(u"μνΑΑP"_s);
    file->addActions({printing.print, printing.saveAsPdf});
    file->addSeparator();
    // Ends at once: no window is asked to close, whatever is open.
    connect(addItem(file, u"μνΑΕ"_s, u"Έξοδος"_s), &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    QMenu *help = addMenu(menuBar(), u"μνΒ"_s, u"Βοήθεια"_s);
    connect(addItem(help, u"μνΒΠπ"_s, u"Πληροφορίες για το πρόγραμμα"_s), &QAction::triggered, this, &ShowAboutText);
    connect(addItem(help, u"μνΒΠδ"_s, u"Ποιος το δημιούργησε"_s), &QAction::triggered, this, &ShowAuthorNote);

    // F10 opens the first menu, as it does in the desktop's other programs; Qt's menu bar knows only Alt. The key
    // belongs to the window and shows in no menu.
    auto *menuKey = new QShortcut(Qt::Key_F10, this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });

    // F6 moves between the program's windows as between a program's panes, from whichever of them has the keyboard.
    auto *windowKey = new QShortcut(Qt::Key_F6, this);
    windowKey->setContext(Qt::ApplicationShortcut);
    connect(windowKey, &QShortcut::activated, this, &Form1::moveBetweenWindows);
}

// From the table into the detail window, where a keyboard user reads the values of the element just opened; from
// there, or from the information window, back to the table, on the element whose values the detail window shows.
// A dialog the program opened keeps the keyboard until it closes.
void Form1::moveBetweenWindows()
{
    QWidget *active = QApplication::activeWindow();
    DesignWindow *detail = loadedDetailWindow();
    if (active == this) {
        if (detail)
            detail->takeKeyboard();
        else
            QApplication::beep();
        return;
    }
    if (!qobject_cast<DesignWindow *>(active))
        return;
    activateInFront(this);
    if (active == detail && m_shownElement > 0)
        focusElement(m_shownElement);
}

// The table as the window draws it, without the menu bar and the empty back beyond the table: painted by its controls
// themselves, as vectors and text. Qt's own rendering of widgets onto a printer would make a picture of them.
PrintedPage Form1::printedTable() const
{
    const QRect table = toPixels(form1::TableBounds);
    return {windowTitle().simplified(), u"Περιοδικός πίνακας"_s, QPageLayout::Landscape, table.size(),
            [this, table](QPainter &painter) {
                // As the client area stacks them: its colour, the labels, the line, the buttons in front.
                painter.translate(-table.topLeft());
                painter.fillRect(table, m_client->colour());
                auto drawnAt = [&painter](const QWidget *control, auto draw) {
                    painter.save();
                    painter.translate(control->pos());
                    draw();
                    painter.restore();
                };
                for (const DesignLabel *label : m_labels)
                    drawnAt(label, [&] { label->paint(painter); });
                painter.fillRect(m_line->geometry(), m_line->colour());
                for (const ElementButton *button : m_elementButtons)
                    drawnAt(button, [&] { button->paintFace(painter); });
            }};
}

// The load step, before the window first shows, so that the declared system colours never show.
void Form1::load()
{
    const QColor back = toColour(form1::BackColour);
    m_client->setColour(back);
    for (int i = 0; i < form1::RecolouredLabelCount; ++i)
        m_labels[i]->setBackColour(back);
    m_labels[0]->setForeColour(toColour(form1::HeadingColour));
    setToolTips();
}

// Every button but the two undiscovered places gets its element's name, in ascending atomic number.
void Form1::setToolTips()
{
    for (ElementButton *button : m_elementButtons) {
        const std::u16string_view toolTip = form1::ElementButtons[button->atomicNumber() - 1].toolTip;
        if (!toolTip.empty())
            button->setToolTip(QStringView(toolTip).toString());
    }
}
