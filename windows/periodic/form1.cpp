// Building the periodic-table window from its design tables, wiring each element button to ShowElement and the menus
// to their commands.
#include "periodic/form1.h"

#include "common/author.h"
#include "common/design_label.h"
#include "common/placement.h"
#include "common/window_icon.h"
#include "data/element_table.h"
#include "detail/show_element.h"
#include "info/show_information.h"
#include "periodic/element_button.h"
#include "periodic/form1_design.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

Form1::Form1()
{
    setObjectName(u"Form1"_s);
    setWindowTitle(QStringView(form1::TitleBeforeAddress).toString() + QStringView(AuthorAddress).toString());
    setWindowIcon(programIcon());
    createMenus();
    createControls();
    // Restored, the client area below the menu bar has its design size, and the frame stands centred on the screen.
    setGeometry(centredFrame(
        this, QSize(toPixels(form1::ClientWidth), toPixels(form1::ClientHeight) + menuBar()->sizeHint().height())));
    load();
}

// The labels, the line and the element buttons, in the client area below the menu bar.
void Form1::createControls()
{
    // The design font is the font of the window's controls; the menus keep the platform's menu font.
    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFont(toFont(form1::WindowFont));
    setCentralWidget(client);

    // Labels first: the element buttons stand in front of those they overlap.
    static_assert(std::tuple_size_v<decltype(m_labels)> == form1::Labels.size());
    for (std::size_t i = 0; i < form1::Labels.size(); ++i)
        m_labels[i] = new DesignLabel(form1::Labels[i], client);

    auto *line = new QWidget(client);
    line->setObjectName(QStringView(form1::Line1.name).toString());
    line->setGeometry(toPixels(form1::Line1.left), toPixels(form1::Line1.top),
                      toPixels(form1::Line1.right - form1::Line1.left), form1::Line1.widthPixels);
    fillBackground(line, toColour(form1::Line1.colour));

    // Made in ascending atomic number, which is also the Tab order; it wraps from 118 to 1.
    static_assert(std::tuple_size_v<decltype(m_elementButtons)> == form1::ElementButtons.size());
    for (int n = 1; n <= ElementCount; ++n) {
        auto *button = new ElementButton(n, client);
        connect(button, &QPushButton::clicked, this, [n] { ShowElement(element(n)); });
        m_elementButtons[n - 1] = button;
    }
    m_elementButtons.front()->setFocus();
}

ElementButton *Form1::elementButton(int atomicNumber) const
{
    return m_elementButtons[atomicNumber - 1];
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
    // Ends at once: no window is asked to close, whatever is open.
    connect(addItem(file, u"μνΑΕ"_s, u"Έξοδος"_s), &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    QMenu *help = addMenu(menuBar(), u"μνΒ"_s, u"Βοήθεια"_s);
    connect(addItem(help, u"μνΒΠπ"_s, u"Πληροφορίες για το πρόγραμμα"_s), &QAction::triggered, this, &ShowAboutText);
    connect(addItem(help, u"μνΒΠδ"_s, u"Ποιος το δημιούργησε"_s), &QAction::triggered, this, &ShowAuthorNote);

    // F10 opens the first menu, as it does in the desktop's other programs; Qt's menu bar knows only Alt. The key
    // belongs to the window and shows in no menu.
    auto *menuKey = new QShortcut(Qt::Key_F10, this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().first()); });
}

// The load step, before the window first shows, so that the declared system colours never show.
void Form1::load()
{
    const QColor back = toColour(form1::BackColour);
    fillBackground(centralWidget(), back);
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
