// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Top-level windows by designer name; closing waits for the deletion that unloading a window ends with.
#include "support/shown_windows.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

// Finds the program's top-level windows by object name and closes them; closing holds a QPointer
// and polls the event loop until the widget is destroyed. shownWindow backs openDetailWindow and
// unloadDetailWindow, and addClosingRows supplies the column that closeAsUser reads in data-driven
// tests.
QWidget *shownWindow(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

QWidget *openDetailWindow()
{
    return shownWindow(u"Form2"_s);
}

int detailWindowCount()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->objectName() == u"Form2"_s;
    return count;
}

void unloadWindow(QWidget *window)
{
    if (!window)
        return;
    // The guard turns null only when the widget is destroyed, so a window that merely hides fails
    // once QTRY_VERIFY's timeout runs out.
    QPointer<QWidget> guard(window);
    window->close();
    QTRY_VERIFY(guard.isNull());
}

void unloadDetailWindow()
{
    unloadWindow(openDetailWindow());
}

void addClosingRows()
{
    QTest::addColumn<bool>("byOkButton");
    QTest::newRow("OK button") << true;
    QTest::newRow("close box") << false;
}

void closeAsUser(QWidget *window, bool byOkButton)
{
    if (byOkButton)
        QTest::mouseClick(window->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    else
        window->close();
}

int tipWait()
{
    // Read from the current style each call.
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}
