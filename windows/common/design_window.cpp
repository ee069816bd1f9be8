// The opening steps the detail and information windows share, and their unloading.
#include "common/design_window.h"

#include "common/design_button.h"
#include "common/window_icon.h"

#include <QApplication>
#include <QCloseEvent>

DesignWindow::DesignWindow(const WindowDesign &design) : m_focus(design.focus)
{
    setObjectName(QStringView(design.name).toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringView(design.title).toString());
    setWindowIcon(programIcon());
    setFont(toFont(design.font));
    fillBackground(this, toColour(design.back));
    resize(toPixels(design.clientArea).size());
    if (m_focus == FocusOnShow::StaysWhereTheUserWorks)
        setAttribute(Qt::WA_ShowWithoutActivating);
}

void DesignWindow::bringToFront()
{
    if (isMinimized()) {
        // A window manager activates a window that comes back from its icon; the focus returns to where it was.
        QWidget *working = QApplication::activeWindow();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (m_focus == FocusOnShow::StaysWhereTheUserWorks && working && working != this)
            working->activateWindow();
    }
    if (m_focus == FocusOnShow::MovesToTheWindow)
        activateWindow();
    raise();
}

DesignButton *DesignWindow::addOkButton(const ButtonDesign &design)
{
    auto *ok = new DesignButton(design, this);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    return ok;
}

void DesignWindow::closeEvent(QCloseEvent *event)
{
    m_unloaded = true;
    event->accept();
}
