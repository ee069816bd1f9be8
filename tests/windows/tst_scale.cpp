// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows at the scale the test runs at (QT_SCALE_FACTOR, 1 and 2 in CTest): every control keeps its
// device-independent place and size, is drawn at the full resolution of the scale, and no text is cut that the
// design does not cut.
#include "common/blank_text.h"
#include "common/design_button.h"
#include "common/design_label.h"
#include "data/element_table.h"
#include "detail/form2_design.h"
#include "detail/show_element.h"
#include "info/form02_design.h"
#include "info/info_texts.h"
#include "info/show_information.h"
#include "periodic/element_button.h"
#include "periodic/form1.h"
#include "periodic/form1_design.h"
#include "support/element_rows.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

qreal expectedScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

// What does not fit the area a control draws its text in, laid out as the control lays it out at this scale: a line
// wider than the area, or more lines than its height holds. Empty when the text fits.
QString cut(QWidget *control, const QString &text, const QSizeF &area, DrawnCodes codes)
{
    const FacedText faced(text, control->font(), control, codes);
    const QList<BrokenLine> lines = faced.lines(area.width());
    for (const BrokenLine &line : lines)
        if (line.advance > area.width())
            return u"'%1' is %2 wide in %3"_s.arg(line.text).arg(line.advance).arg(area.width());
    // The last line's ink, not its font's whole descent: a line without descenders may stand on the bottom edge.
    const qreal height = faced.lineHeight() * (lines.size() - 1) + faced.ascent() +
                         QFontMetricsF(control->font(), control).tightBoundingRect(lines.back().text).bottom();
    if (height > area.height())
        return u"%1 lines are %2 high in %3"_s.arg(lines.size()).arg(height).arg(area.height());
    return {};
}

QString cut(DesignLabel *label)
{
    return cut(label, label->text(), label->size(), label->codes());
}

// Texts the design itself cuts: the heading of group 3, " IIIB 3", is 25 pixels wide, and " IIIB" in Arial 12 (and
// in Liberation Sans, which has its metrics) takes 28.
const QStringList CutByDesign{u"Form1 Label9"_s};

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placesInDeviceIndependentPixels_data();
    void placesInDeviceIndependentPixels();
    void labelsNotCut_data();
    void labelsNotCut();
    void valuesNotCut_data();
    void valuesNotCut();
    void buttonCaptionsNotCut_data();
    void buttonCaptionsNotCut();

private:
    std::unique_ptr<Form1> m_table;
};

void TestScale::initTestCase()
{
    m_table = std::make_unique<Form1>();
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
    ShowElement(element(1));
    ShowAboutText();
    QCOMPARE(m_table->devicePixelRatio(), expectedScale());
}

void TestScale::placesInDeviceIndependentPixels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window's client area
    QTest::addColumn<QRect>("expected");
    // Worked out by hand from the designed twips, 15 to a pixel, rounded to the nearest: the corners of the grid, a
    // separate row, a heading, a caption, the OK buttons and the small windows' client areas.
    QTest::newRow("Form1 Command1") << u"Form1"_s << u"Command1"_s << QRect(16, 40, 33, 41);
    QTest::newRow("Form1 Command71") << u"Form1"_s << u"Command71"_s << QRect(88, 240, 33, 41);
    QTest::newRow("Form1 Command89") << u"Form1"_s << u"Command89"_s << QRect(120, 376, 33, 41);
    QTest::newRow("Form1 Command118") << u"Form1"_s << u"Command118"_s << QRect(568, 280, 33, 41);
    QTest::newRow("Form1 Label1") << u"Form1"_s << u"Label1"_s << QRect(104, 16, 273, 33);
    QTest::newRow("Form2 Label7") << u"Form2"_s << u"Label7"_s << QRect(320, 120, 305, 17);
    QTest::newRow("Form2 Command1") << u"Form2"_s << u"Command1"_s << QRect(264, 216, 81, 33);
    QTest::newRow("Form2") << u"Form2"_s << QString() << QRect(0, 0, 608, 386);
    QTest::newRow("Form02 Label1") << u"Form02"_s << u"Label1"_s << QRect(24, 8, 329, 257);
    QTest::newRow("Form02 Command1") << u"Form02"_s << u"Command1"_s << QRect(88, 264, 129, 25);
    QTest::newRow("Form02") << u"Form02"_s << QString() << QRect(0, 0, 377, 296);
}

// Controls stand where their design puts them, in device-independent pixels, whatever the scale.
void TestScale::placesInDeviceIndependentPixels()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    QWidget *w = shownWindow(window);
    QVERIFY(w);
    if (control.isEmpty()) {
        QCOMPARE(w->size(), expected.size());
        return;
    }
    auto *c = w->findChild<QWidget *>(control);
    QVERIFY(c);
    QCOMPARE(c->geometry(), expected);
}

void TestScale::labelsNotCut_data()
{
    QTest::addColumn<DesignLabel *>("label");
    QTest::addColumn<QString>("text"); // null: the caption as designed
    auto labelOf = [](const char *window, std::u16string_view name) {
        return shownWindow(QLatin1StringView(window))->findChild<DesignLabel *>(qs(name));
    };
    for (const LabelDesign &l : form1::Labels)
        QTest::addRow("Form1 %s", qPrintable(qs(l.name))) << labelOf("Form1", l.name) << QString();
    for (std::size_t i = FieldCount; i < form2::Labels.size(); ++i)
        QTest::addRow("Form2 %s", qPrintable(qs(form2::Labels[i].name)))
            << labelOf("Form2", form2::Labels[i].name) << QString();
    QTest::addRow("Form02 Label1 About text") << labelOf("Form02", u"Label1") << info::joined(info::AboutTextPieces);
    QTest::addRow("Form02 Label1 author note") << labelOf("Form02", u"Label1") << info::joined(info::AuthorNotePieces);
}

// The captions and headings as designed, and the information window's two texts.
void TestScale::labelsNotCut()
{
    QFETCH(DesignLabel *, label);
    QFETCH(QString, text);
    QVERIFY(label);
    if (!text.isNull())
        label->setText(text);
    const QString what = cut(label);
    if (CutByDesign.contains(QLatin1StringView(QTest::currentDataTag())))
        QVERIFY2(!what.isEmpty(), "fits now: no longer cut by the design");
    else
        QVERIFY2(what.isEmpty(), qPrintable(what));
}

void TestScale::valuesNotCut_data()
{
    addElementRows();
}

// Every value of every element fits its label: the labels of the right column reach past the window's edge, where
// the window cuts them, but no text runs past the label itself.
void TestScale::valuesNotCut()
{
    QFETCH(int, n);
    ShowElement(element(n));
    QWidget *detail = shownWindow(u"Form2"_s);
    for (int f = 1; f <= FieldCount; ++f) {
        auto *label = detail->findChild<DesignLabel *>(u"Label%1"_s.arg(f));
        const QString what = cut(label);
        QVERIFY2(what.isEmpty(), qPrintable(u"%1: %2"_s.arg(QLatin1StringView(RecordMembers[f].name), what)));
    }
}

void TestScale::buttonCaptionsNotCut_data()
{
    QTest::addColumn<DesignButton *>("button");
    for (int n = 1; n <= ElementCount; ++n)
        QTest::addRow("Form1 Command%d", n) << static_cast<DesignButton *>(m_table->elementButton(n));
    for (const char *window : {"Form2", "Form02"})
        QTest::addRow("%s Command1", window)
            << shownWindow(QLatin1StringView(window))->findChild<DesignButton *>(u"Command1"_s);
}

void TestScale::buttonCaptionsNotCut()
{
    QFETCH(DesignButton *, button);
    QVERIFY(button);
    // The caption stays inside the face, clear of the raised edge of two pixels.
    const QString what = cut(button, button->text(), button->size() - QSize(4, 4), DrawnCodes::AsStored);
    QVERIFY2(what.isEmpty(), qPrintable(what));
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
