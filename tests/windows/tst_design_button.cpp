// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buttons' face and edge: pixel for pixel the classic Windows button that Qt's qDrawWinButton draws, raised and
// held down, with edge lines one device pixel wide at any scale (the test runs at scale 1 and 2); a caption too large
// for the face is cut inside the edge.
#include "common/design_button.h"

#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

using namespace Qt::Literals::StringLiterals;

class TestDesignButton : public QObject {
    Q_OBJECT

private slots:
    void edgeAsQtDrawsIt_data();
    void edgeAsQtDrawsIt();
    void captionCutInsideEdge_data();
    void captionCutInsideEdge();
};

void TestDesignButton::edgeAsQtDrawsIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("down");
    // An element button's size and the OK button's.
    for (const QSize size : {QSize(42, 38), QSize(81, 25)})
        for (const bool down : {false, true})
            QTest::addRow("%dx%d %s", size.width(), size.height(), down ? "held" : "raised") << size << down;
}

void TestDesignButton::edgeAsQtDrawsIt()
{
    QFETCH(QSize, size);
    QFETCH(bool, down);
    const QColor face(0xff, 0xff, 0x80);
    DesignButton button(face, nullptr);
    button.resize(size);
    button.setDown(down);
    const QImage drawn = button.grab().toImage();

    QImage expected(drawn.size(), drawn.format());
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(Qt::magenta);
    QPalette palette = designPalette();
    palette.setColor(QPalette::Button, face);
    const QBrush fill(face);
    QPainter painter(&expected);
    qDrawWinButton(&painter, QRect(QPoint(), size), palette, down, &fill);
    painter.end();

    QCOMPARE(drawn, expected);
}

void TestDesignButton::captionCutInsideEdge_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addRow("a word wider than the face") << u"ΠΕΡΙΟΔΙΚΟΣΠΙΝΑΚΑΣ"_s;
    QTest::addRow("more lines than the face holds") << u"ΠΕΡ ΙΟΔ ΙΚΟ ΣΠΙ ΝΑΚ ΑΣΠ ΕΡΙ"_s;
}

// The edge, two pixels wide, shows as on a button without a caption; the caption shows inside it.
void TestDesignButton::captionCutInsideEdge()
{
    QFETCH(QString, caption);
    const QColor face(0xff, 0xff, 0x80);
    auto drawn = [&](const QString &text) {
        DesignButton button(face, nullptr);
        button.setText(text);
        button.setFont(QFont(u"Liberation Sans"_s, 12));
        button.resize(42, 38);
        return button.grab().toImage();
    };
    const QImage captioned = drawn(caption);
    const QImage blank = drawn(QString());
    const int edge = qRound(2 * captioned.devicePixelRatio());
    const QRect inside = captioned.rect().adjusted(edge, edge, -edge, -edge);
    bool inkInside = false;
    for (int y = 0; y < captioned.height(); ++y) {
        for (int x = 0; x < captioned.width(); ++x) {
            if (inside.contains(x, y))
                inkInside = inkInside || captioned.pixel(x, y) != blank.pixel(x, y);
            else
                QVERIFY2(captioned.pixel(x, y) == blank.pixel(x, y),
                         qPrintable(u"the caption shows on the edge at (%1, %2)"_s.arg(x).arg(y)));
        }
    }
    QVERIFY(inkInside);
}

QTEST_MAIN(TestDesignButton)
#include "tst_design_button.moc"
