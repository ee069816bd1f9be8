// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing and saving as PDF: the table and an element saved, then read back with poppler's tools as a reader's PDF
// viewer would (text, places, fonts, images, the rendered page); the menus and keys that open the dialogs; the save
// dialog's name, suffix and question before replacing; and a save that cannot be done, told and leaving no file.
#include "common/design.h"
#include "common/printing.h"
#include "data/element_table.h"
#include "detail/form2.h"
#include "detail/show_element.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "periodic/form1_design.h"
#include "support/shown_windows.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A4 in PDF points, and the 10 mm margins of a saved PDF.
constexpr QSizeF A4Portrait{595.276, 841.890};
constexpr qreal MarginPoints = 10 * 72 / 25.4;

// What a poppler tool prints, or a failed check naming the tool.
QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One field of pdfinfo's report ("Pages", "Page size", "Title").
QString info(const QString &pdf, const QString &field)
{
    const QRegularExpression line(u"^%1: *(.*)$"_s.arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(run(u"pdfinfo"_s, {pdf})).captured(1).trimmed();
}

// Whether pdfinfo's "Page size" ("842 x 595 pts (A4)", rounded or not) is that size.
bool isPage(const QString &reported, QSizeF size)
{
    const QRegularExpressionMatch m = QRegularExpression(u"^([\\d.]+) x ([\\d.]+) pts"_s).match(reported);
    return m.hasMatch() && qAbs(m.captured(1).toDouble() - size.width()) < 0.5 &&
           qAbs(m.captured(2).toDouble() - size.height()) < 0.5;
}

struct Word {
    QString text;
    QRectF box; // in points from the page's top-left
};

QList<Word> words(const QString &pdf)
{
    QList<Word> found;
    const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    for (const QRegularExpressionMatch &m : word.globalMatch(run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s}))) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
        found.append({text, QRectF(topLeft, bottomRight)});
    }
    return found;
}

// The words of a text as a reader finds them: broken at blanks.
QStringList wordsOf(std::u16string_view text)
{
    return QStringView(text).toString().split(u' ', Qt::SkipEmptyParts);
}

// The page rendered at 150 dpi.
QImage rendered(const QString &pdf)
{
    const QString stem = pdf + u"-page"_s;
    run(u"pdftoppm"_s, {u"-r"_s, u"150"_s, u"-png"_s, u"-singlefile"_s, pdf, stem});
    return QImage(stem + u".png"_s);
}

// Where the drawing of `size` stands on a page of `page` points: scaled to fill the area within the margins, centred.
QTransform placedOnPage(QSizeF size, QSizeF page)
{
    const QSizeF area = page - QSizeF(2 * MarginPoints, 2 * MarginPoints);
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    return QTransform::fromTranslate((page.width() - size.width() * scale) / 2,
                                     (page.height() - size.height() * scale) / 2)
        .scale(scale, scale);
}

// The modal dialog of a type that the window opened, once it shows.
template <typename Dialog>
Dialog *openedDialog()
{
    Dialog *found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        found = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        return found && found->isVisible();
    });
    return shown ? found : nullptr;
}

// Types a name into the save dialog and presses Return, as a user does.
void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Opens a window's context menu as a right click does and chooses the item of that text; false if it has none.
bool chooseFromContextMenu(QWidget *window, const QString &text)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), window->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(window, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QList<QAction *> items = menu->actions();
    const auto item = std::ranges::find_if(items, [&](QAction *a) { return a->text() == text; });
    if (item != items.end())
        (*item)->trigger();
    menu->close();
    return item != items.end();
}

// An item of the table's File menu, by its name.
QAction *fileMenuItem(Form1 &table, const QString &name)
{
    const QList<QAction *> items = table.menuBar()->findChild<QMenu *>(u"μνΑ"_s)->actions();
    const auto item = std::ranges::find_if(items, [&](QAction *a) { return a->objectName() == name; });
    return item == items.end() ? nullptr : *item;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableAsPdf();
    void elementAsPdf();
    void sameUnderDarkScheme_data();
    void sameUnderDarkScheme();
    void printPreview_data();
    void printPreview();
    void saveDialog();
    void saveDialogCancelled();
    void replaceOnlyWhenConfirmed();
    void saveThatCannotBeDone_data();
    void saveThatCannotBeDone();
    void saveOntoMountedDisk_data();
    void saveOntoMountedDisk();

private:
    std::unique_ptr<Form1> m_table;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrinting::initTestCase()
{
    for (const QString &tool : {u"pdfinfo"_s, u"pdftotext"_s, u"pdffonts"_s, u"pdfimages"_s, u"pdftoppm"_s})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), qPrintable(tool + u" (poppler-utils) is missing"_s));
}

void TestPrinting::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_table = std::make_unique<Form1>();
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
}

void TestPrinting::cleanup()
{
    unloadDetailWindow();
    m_table.reset();
    m_dir.reset();
}

// The table alone, in landscape, filling the printable area: every button in its category's colour with its number
// and symbol as text at its place, every heading and legend word, the fonts embedded, no picture, white margins.
void TestPrinting::tableAsPdf()
{
    // The keyboard has put its ring on silver; the ring is for the screen, not for paper.
    m_table->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
    m_table->elementButton(46)->setFocus();
    QTest::keyClick(m_table->elementButton(46), Qt::Key_Tab);
    QVERIFY(m_table->elementButton(47)->hasFocus() && m_table->testAttribute(Qt::WA_KeyboardFocusChange));

    const QString pdf = m_dir->filePath(u"table.pdf"_s);
    const PrintedPage page = m_table->printedTable();
    QCOMPARE(savePdf(page, pdf), std::nullopt);
    QCOMPARE(info(pdf, u"Pages"_s), u"1"_s);
    QVERIFY2(isPage(info(pdf, u"Page size"_s), A4Portrait.transposed()), qPrintable(info(pdf, u"Page size"_s)));
    QCOMPARE(info(pdf, u"Title"_s), m_table->windowTitle().simplified());

    const QString fonts = run(u"pdffonts"_s, {pdf});
    const QStringList fontRows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!fontRows.isEmpty(), qPrintable(fonts));
    for (const QString &row : fontRows)
        QVERIFY2(row.split(u' ', Qt::SkipEmptyParts).value(row.split(u' ', Qt::SkipEmptyParts).size() - 5) == u"yes",
                 qPrintable(u"a font not embedded: "_s + row));
    const QStringList images = run(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(images.size() == 2, qPrintable(u"the table holds images:\n"_s + images.join(u'\n')));

    // The table's design rectangle, from the window's own tables, placed on the page.
    const QRect table = toPixels(form1::TableBounds);
    const QSizeF landscape = A4Portrait.transposed();
    const QTransform toPage =
        QTransform::fromTranslate(-table.left(), -table.top()) * placedOnPage(table.size(), landscape);
    const QRectF onPage = toPage.mapRect(QRectF(table));
    QVERIFY2(qAbs(onPage.width() - (landscape.width() - 2 * MarginPoints)) < 0.5 ||
                 qAbs(onPage.height() - (landscape.height() - 2 * MarginPoints)) < 0.5,
             "the table does not fill the printable area");

    const QList<Word> found = words(pdf);
    auto wordAt = [&](const QString &text, const QRectF &area) {
        return std::ranges::any_of(found,
                                   [&](const Word &w) { return w.text == text && area.contains(w.box.center()); });
    };
    const QImage image = rendered(pdf);
    const qreal pixelsPerPoint = 150.0 / 72;
    QVERIFY(qAbs(image.width() - landscape.width() * pixelsPerPoint) < 2);
    for (int n = 1; n <= ElementCount; ++n) {
        const form1::ElementButtonDesign &design = form1::ElementButtons[n - 1];
        const QRectF button = toPage.mapRect(QRectF(toPixels(design.place.left), toPixels(design.place.top),
                                                    toPixels(form1::ButtonWidth), toPixels(form1::ButtonHeight)));
        for (const QString &text : wordsOf(design.caption))
            QVERIFY2(wordAt(text, button), qPrintable(u"Command%1: no '%2' at its place"_s.arg(n).arg(text)));
        // Just inside the raised edge, at the bottom-left, where no caption reaches.
        const QPointF face = (button.bottomLeft() + QPointF(4, -4)) * pixelsPerPoint;
        QCOMPARE(image.pixelColor(face.toPoint()), toColour(form1::backColour(design.category)));
    }
    for (const LabelDesign &label : form1::Labels) {
        const QRectF area = toPage.mapRect(QRectF(toPixels(label.rect)));
        for (const QString &text : wordsOf(label.caption))
            QVERIFY2(wordAt(text, area.adjusted(-2, -2, 2, 2)),
                     qPrintable(u"%1: no '%2' at its place"_s.arg(QStringView(label.name)).arg(text)));
    }
    // The window's back shows within the table, and the page is white all round it.
    const QRectF drawn = onPage.adjusted(1, 1, -1, -1);
    QCOMPARE(image.pixelColor((drawn.topRight() + QPointF(-2, 2)).toPoint() * pixelsPerPoint),
             toColour(form1::BackColour));
    for (const QPointF &outside : {onPage.topLeft() - QPointF(3, 3), onPage.bottomRight() + QPointF(3, 3),
                                   QPointF(1, 1), QPointF(landscape.width() - 1, landscape.height() - 1)})
        QCOMPARE(image.pixelColor((outside * pixelsPerPoint).toPoint()), QColor(Qt::white));
    // Where the ring would stand inside silver's edge: the face.
    const QRectF silver = toPage.mapRect(QRectF(toPixels(form1::ElementButtons[46].place.left),
                                                toPixels(form1::ElementButtons[46].place.top),
                                                toPixels(form1::ButtonWidth), toPixels(form1::ButtonHeight)));
    const QPointF ring = (silver.topLeft() + QPointF(silver.width() / 2, 4.5)) * pixelsPerPoint;
    QCOMPARE(image.pixelColor(ring.toPoint()), toColour(form1::backColour(form1::ElementCategory::Metal)));
}

// Silver's title over its 21 captions and values on a portrait page, the raised digit of its conductivity raised.
void TestPrinting::elementAsPdf()
{
    ShowElement(element(47));
    auto *detail = qobject_cast<Form2 *>(openDetailWindow());
    QVERIFY(detail);
    const QString pdf = m_dir->filePath(u"silver.pdf"_s);
    QCOMPARE(savePdf(detail->printedElement(), pdf), std::nullopt);
    QCOMPARE(info(pdf, u"Pages"_s), u"1"_s);
    QVERIFY2(isPage(info(pdf, u"Page size"_s), A4Portrait), qPrintable(info(pdf, u"Page size"_s)));
    QCOMPARE(info(pdf, u"Title"_s), u"Άργυρος (Ag)"_s);
    // A page of notes begins at the top.
    const QList<Word> titleWords = words(pdf);
    QVERIFY(!titleWords.isEmpty() && titleWords.first().text == u"Άργυρος"_s);
    QVERIFY2(qAbs(titleWords.first().box.top() - MarginPoints) < 3, "the title does not stand at the page's top");

    const QList<Word> found = words(pdf);
    QStringList texts;
    for (const Word &w : found)
        texts.append(w.text);
    const QString all = texts.join(u' ');
    for (const QString &expected : {u"Άργυρος (Ag)"_s, u"Έτος ανακάλυψης αρχαιότητα"_s, u"Πυκνότητα (g/mL)"_s,
                                    u"10.5"_s, u"K:2,L:8,M:18,N:18,O:1"_s, u"7.576 , 21.49 , 34.83"_s})
        QVERIFY2(all.contains(expected), qPrintable(u"no '%1' in: %2"_s.arg(expected, all)));
    for (int n = 1; n <= FieldCount; ++n)
        for (const QString &word : detail->valueLabel(n)->text().split(u' ', Qt::SkipEmptyParts))
            if (!word.contains(QRegularExpression(u"[\\x{80}-\\x{9f}\\x{2013}\\x{2014}\\x{2122}\\x{203a}]"_s)))
                QVERIFY2(texts.contains(word), qPrintable(u"Label%1: no '%2'"_s.arg(n).arg(word)));

    // " 630*10³": the 3 stands higher than the digits before it, and smaller.
    const auto base = std::ranges::find_if(found, [](const Word &w) { return w.text.startsWith(u"630*10"_s); });
    QVERIFY(base != found.end());
    const auto raised = std::ranges::find_if(
        found, [&](const Word &w) { return w.text == u"3"_s && qAbs(w.box.left() - base->box.right()) < 2; });
    QVERIFY2(raised != found.end(), qPrintable(all));
    QVERIFY(raised->box.top() < base->box.top() && raised->box.height() < base->box.height());
}

void TestPrinting::sameUnderDarkScheme_data()
{
    QTest::addColumn<bool>("detail");
    QTest::addRow("table") << false;
    QTest::addRow("element") << true;
}

// The page shows the design's colours, as the windows do, whatever the desktop's scheme: the same to the pixel under
// a dark one.
void TestPrinting::sameUnderDarkScheme()
{
    QFETCH(bool, detail);
    // Made afresh, as a program started under the scheme makes them.
    auto saved = [&](const QString &name) {
        unloadDetailWindow();
        m_table = std::make_unique<Form1>();
        m_table->show();
        ShowElement(element(47));
        auto *silver = qobject_cast<Form2 *>(openDetailWindow());
        const QString pdf = m_dir->filePath(name);
        return silver && !savePdf(detail ? silver->printedElement() : m_table->printedTable(), pdf) ? pdf : QString();
    };
    const QString lightPdf = saved(u"light.pdf"_s);
    QVERIFY(!lightPdf.isEmpty());

    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(35, 35, 35));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    QApplication::setPalette(dark);
    const QString darkPdf = saved(u"dark.pdf"_s);
    QVERIFY(!darkPdf.isEmpty());
    const QImage underLight = rendered(lightPdf);
    QVERIFY(!underLight.isNull());
    QVERIFY(rendered(darkPdf) == underLight);
}

void TestPrinting::printPreview_data()
{
    QTest::addColumn<bool>("detail");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addRow("table, File › Εκτύπωση…") << false << false << QPageLayout::Landscape;
    QTest::addRow("table, Ctrl+P") << false << true << QPageLayout::Landscape;
    QTest::addRow("element, context menu") << true << false << QPageLayout::Portrait;
    QTest::addRow("element, Ctrl+P") << true << true << QPageLayout::Portrait;
}

// The preview opens, modal to its window, with one page in the page's orientation; cancelled, it prints nothing.
void TestPrinting::printPreview()
{
    QFETCH(bool, detail);
    QFETCH(bool, byKey);
    QFETCH(QPageLayout::Orientation, orientation);
    QWidget *window = m_table.get();
    if (detail) {
        ShowElement(element(47));
        window = openDetailWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    if (byKey) {
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    } else if (detail) {
        QVERIFY(chooseFromContextMenu(window, u"Εκτύπωση…"_s));
    } else {
        fileMenuItem(*m_table, u"μνΑΕκ"_s)->trigger();
    }
    auto *preview = openedDialog<QPrintPreviewDialog>();
    QVERIFY(preview);
    QCOMPARE(preview->parentWidget(), window);
    QCOMPARE(preview->windowTitle(), u"Εκτύπωση"_s);
    auto *pages = preview->findChild<QPrintPreviewWidget *>();
    QTRY_COMPARE(pages->pageCount(), 1);
    QCOMPARE(preview->printer()->pageLayout().orientation(), orientation);
    QCOMPARE(preview->printer()->docName(), window->windowTitle().simplified());
    preview->reject();
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// The save dialog offers the table's name in the user's documents; a name typed without ".pdf" gets it.
void TestPrinting::saveDialog()
{
    fileMenuItem(*m_table, u"μνΑΑP"_s)->trigger();
    auto *dialog = openedDialog<QFileDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Αποθήκευση ως PDF"_s);
    QCOMPARE(dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text(), u"Περιοδικός πίνακας.pdf"_s);
    typeName(dialog, m_dir->filePath(u"πίνακας"_s));
    const QString saved = m_dir->filePath(u"πίνακας.pdf"_s);
    QTRY_VERIFY(QFileInfo::exists(saved));
    QCOMPARE(info(saved, u"Pages"_s), u"1"_s);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{u"πίνακας.pdf"_s});
}

void TestPrinting::saveDialogCancelled()
{
    ShowElement(element(47));
    auto *detail = qobject_cast<Form2 *>(openDetailWindow());
    QVERIFY(chooseFromContextMenu(detail, u"Αποθήκευση ως PDF…"_s));
    auto *dialog = openedDialog<QFileDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text(), u"Άργυρος (Ag).pdf"_s);
    dialog->setDirectory(m_dir->path());
    dialog->reject();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A name typed without ".pdf" that names an existing PDF once the suffix is added: the question names the real file,
// and the file stays as it was when the user says no.
void TestPrinting::replaceOnlyWhenConfirmed()
{
    const QString existing = m_dir->filePath(u"σημειώσεις.pdf"_s);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own notes");
    file.close();

    fileMenuItem(*m_table, u"μνΑΑP"_s)->trigger();
    auto *dialog = openedDialog<QFileDialog>();
    QVERIFY(dialog);
    QString question;
    QTimer::singleShot(0, dialog, [&question] {
        auto *box = openedDialog<QMessageBox>();
        QVERIFY(box);
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    typeName(dialog, m_dir->filePath(u"σημειώσεις"_s));
    QVERIFY2(question.contains(u"σημειώσεις.pdf"_s), qPrintable(question));
    QVERIFY(dialog->isVisible());
    dialog->reject();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "the user's own notes");
}

void TestPrinting::saveThatCannotBeDone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    // As root, permissions stop no write: a folder that is a file does.
    QTest::addRow("folder is a file") << u"notes.txt/πίνακας.pdf"_s
                                      << u"ο φάκελος δεν υπάρχει ή δεν δέχεται νέα αρχεία"_s;
    QTest::addRow("no such folder") << u"missing/πίνακας.pdf"_s << u"ο φάκελος δεν υπάρχει ή δεν δέχεται νέα αρχεία"_s;
}

// The user is told in Greek what went wrong, with the file's name; nothing is left behind.
void TestPrinting::saveThatCannotBeDone()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    QFile notes(m_dir->filePath(u"notes.txt"_s));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString fileName = m_dir->filePath(name);
    const std::optional<QString> failure = savePdf(m_table->printedTable(), fileName);
    QVERIFY(failure);
    QVERIFY2(failure->contains(told) && failure->contains(QDir::toNativeSeparators(fileName)), qPrintable(*failure));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"notes.txt"_s});
}

void TestPrinting::saveOntoMountedDisk_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("told");
    QTest::addRow("full") << u"size=8k"_s << u"η εγγραφή του δεν ολοκληρώθηκε, ίσως επειδή ο δίσκος γέμισε"_s;
    QTest::addRow("read-only") << u"size=1m"_s << u"ο φάκελος δεν υπάρχει ή δεν δέχεται νέα αρχεία"_s;
}

// A disk that fills while the PDF is written, or that takes no writes: through the menu and the dialog, replacing an
// earlier PDF once the dialog has asked, the user is told, the earlier PDF stays whole and no part of the new one is
// left. A small tmpfs is the disk; mounting one takes root, which the test suite runs as.
void TestPrinting::saveOntoMountedDisk()
{
    QFETCH(QString, options);
    QFETCH(QString, told);
    const QString disk = m_dir->filePath(u"disk"_s);
    QVERIFY(QDir().mkdir(disk));
    QProcess mount;
    mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, options, u"tmpfs"_s, disk});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP(qPrintable(u"no tmpfs can be mounted here: "_s + QString::fromLocal8Bit(mount.readAllStandardError())));
    const auto unmount = qScopeGuard([&] { QProcess::execute(u"umount"_s, {disk}); });

    const QString fileName = disk + u"/πίνακας.pdf"_s;
    QFile before(fileName);
    QVERIFY(before.open(QIODevice::WriteOnly));
    before.write("%PDF an earlier table");
    before.close();
    if (QTest::currentDataTag() == u"read-only"_s)
        QCOMPARE(QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, disk}), 0);

    fileMenuItem(*m_table, u"μνΑΑP"_s)->trigger();
    auto *dialog = openedDialog<QFileDialog>();
    QVERIFY(dialog);
    QTimer::singleShot(0, dialog, [] {
        auto *question = openedDialog<QMessageBox>();
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
    });
    typeName(dialog, fileName);
    auto *message = openedDialog<QMessageBox>();
    QVERIFY(message);
    QCOMPARE(message->windowTitle(), u"Αποθήκευση ως PDF"_s);
    QCOMPARE(message->icon(), QMessageBox::Warning);
    QVERIFY2(message->text().contains(u"Το «%1» δεν αποθηκεύτηκε: %2"_s.arg(fileName, told)) &&
                 message->text().contains(u"Το αρχείο που υπήρχε ήδη με αυτό το όνομα έμεινε όπως ήταν."_s),
             qPrintable(message->text()));
    message->button(QMessageBox::Ok)->click();
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"πίνακας.pdf"_s});
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), "%PDF an earlier table");
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
