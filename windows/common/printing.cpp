// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print preview, the save dialog and the PDF writer behind the windows' print commands.
#include "common/printing.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The drawing's unit: the pixel of a 96 dpi screen, which the windows are designed in.
constexpr int DrawingDpi = 96;
// White all round the drawing on a saved PDF; a printer sets its own.
constexpr QMarginsF PdfMargins{10, 10, 10, 10};

QString saveTitle()
{
    return u"Αποθήκευση ως PDF"_s;
}

QPageSize localePaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

// Paints the page on the device, a printer or a PDF writer whose page size and margins are set. The device draws at
// 96 dots per inch, the windows' own, at which the controls measure their fonts.
void paintPage(QPagedPaintDevice &device, const PrintedPage &page)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    // The painter starts at the printable area's top-left, in the device's pixels.
    Q_ASSERT(device.logicalDpiX() == DrawingDpi);
    const qreal scale = std::min(device.width() / page.size.width(), device.height() / page.size.height());
    const qreal spareHeight = device.height() - page.size.height() * scale;
    painter.translate((device.width() - page.size.width() * scale) / 2,
                      page.placement & Qt::AlignTop ? 0 : spareHeight / 2);
    painter.scale(scale, scale);
    page.paint(painter);
}

void openPrintPreview(QWidget *window, const PrintedPage &page)
{
    // Shared with the painting, which the dialog asks for anew whenever the user changes the page or the printer.
    auto printer = std::make_shared<QPrinter>();
    printer->setResolution(DrawingDpi);
    printer->setDocName(page.title);
    printer->setPageOrientation(page.orientation);
    auto *preview = new QPrintPreviewDialog(printer.get(), window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(u"Εκτύπωση"_s);
    // Qt's preview opens no larger than its tool bar; the page wants room to be seen.
    preview->resize(window->screen()->availableSize() * 2 / 3);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [page, printer](QPrinter *target) { paintPage(*target, page); });
    preview->open();
}

void askAndSavePdf(QWidget *window, const PrintedPage &page)
{
    auto *dialog = new QFileDialog(window, saveTitle());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(u"Έγγραφα PDF (*.pdf)"_s);
    // Added to a name typed without it before the dialog asks whether to replace a file of that name.
    dialog->setDefaultSuffix(u"pdf"_s);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog->selectFile(page.fileName + u".pdf"_s);
    QObject::connect(dialog, &QFileDialog::fileSelected, window, [window, page](const QString &fileName) {
        const std::optional<QString> failure = savePdf(page, fileName);
        if (!failure)
            return;
        auto *message = new QMessageBox(QMessageBox::Warning, saveTitle(), *failure, QMessageBox::Ok, window);
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
    });
    dialog->open();
}

} // namespace

PrintActions addPrintActions(QWidget *window, std::function<PrintedPage()> page)
{
    auto *print = new QAction(u"Εκτύπωση…"_s, window);
    print->setShortcut(QKeySequence::Print);
    QObject::connect(print, &QAction::triggered, window, [window, page] { openPrintPreview(window, page()); });
    auto *save = new QAction(u"Αποθήκευση ως PDF…"_s, window);
    QObject::connect(save, &QAction::triggered, window, [window, page] { askAndSavePdf(window, page()); });
    return {print, save};
}

std::optional<QString> savePdf(const PrintedPage &page, const QString &fileName)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    const QString kept =
        QFileInfo::exists(fileName) ? u" Το αρχείο που υπήρχε ήδη με αυτό το όνομα έμεινε όπως ήταν."_s : QString();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return u"Το «%1» δεν αποθηκεύτηκε: ο φάκελος δεν υπάρχει ή δεν δέχεται νέα αρχεία.%2"_s.arg(shownName, kept);
    {
        QPdfWriter writer(&file);
        writer.setTitle(page.title);
        writer.setCreator(u"Περιοδικός πίνακας"_s);
        writer.setResolution(DrawingDpi);
        writer.setPageLayout(QPageLayout(localePaper(), page.orientation, PdfMargins, QPageLayout::Millimeter));
        paintPage(writer, page);
    }
    if (!file.commit())
        return u"Το «%1» δεν αποθηκεύτηκε: η εγγραφή του δεν ολοκληρώθηκε, ίσως επειδή ο δίσκος γέμισε.%2"_s.arg(
            shownName, kept);
    return {};
}
