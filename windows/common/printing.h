// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Putting what a window shows on paper: «Εκτύπωση…» through the desktop's print dialog, with a preview, and
// «Αποθήκευση ως PDF…» into a file the user names. Either way one page, the window's drawing scaled to fill the
// printable area, its texts kept as text.
#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QPainter;
class QWidget;

// What a window puts on its page: a drawing in device-independent pixels, from (0, 0) to `size`, scaled to fill the
// printable area and placed there as `placement` says: centred, or centred at the top, as a document begins.
struct PrintedPage {
    QString title;    // the document's title: the print job's name and the PDF's title
    QString fileName; // offered when saving, without ".pdf"
    QPageLayout::Orientation orientation;
    QSizeF size;
    std::function<void(QPainter &)> paint;
    Qt::Alignment placement = Qt::AlignCenter;
};

// The window's commands «Εκτύπωση…» (Ctrl+P) and «Αποθήκευση ως PDF…», which ask the window for its page when
// chosen. The actions belong to the window, which puts them in its menus; both dialogs are modal to it.
struct PrintActions {
    QAction *print;
    QAction *saveAsPdf;
};
PrintActions addPrintActions(QWidget *window, std::function<PrintedPage()> page);

// Writes the page as a one-page PDF on the locale's paper (Letter where the US measures, A4 elsewhere), in the page's
// orientation, through a QSaveFile, so that the named file is replaced only by a whole PDF. On failure, the file is
// left as it was and the result says in Greek what went wrong.
std::optional<QString> savePdf(const PrintedPage &page, const QString &fileName);
