// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The buttons' face and edge: pixel for pixel the classic Windows button that Qt's qDrawWinButton draws, raised and
// held down, with edge lines one device pixel wide at any scale (the test runs at scale 1 and 2).
#include "common/design_button.h"

#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

class TestDesignButton : public QObject {
    Q_OBJECT

private slots:
    void edgeAsQtDrawsIt_data();
    void edgeAsQtDrawsIt();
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
    DesignButton button(QString(), face, nullptr);
    button.resize(size);
    button.setDown(down);
    const QImage drawn = button.grab().toImage();

    QImage expected(drawn.size(), drawn.format());
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(Qt::magenta);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, face);
    const QBrush fill(face);
    QPainter painter(&expected);
    qDrawWinButton(&painter, QRect(QPoint(), size), palette, down, &fill);
    painter.end();

    QCOMPARE(drawn, expected);
}

QTEST_MAIN(TestDesignButton)
#include "tst_design_button.moc"
