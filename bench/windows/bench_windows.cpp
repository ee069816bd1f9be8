// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What building and filling the windows costs, as QTest benchmarks, run offscreen by bench/run.sh;
// `bench_windows -callgrind` counts instructions. Start-up and memory, which need a process of their own, are measured
// by bench/run.sh itself.
#include "data/element_table.h"
#include "detail/show_element.h"
#include "periodic/form1.h"

#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget *detailWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Form2"_s && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class BenchWindows : public QObject {
    Q_OBJECT

private slots:
    void buildPeriodicTable();
    void rewriteOpenDetailWindow();
    void paintDetailWindow();
};

// Every label, line and element button made from the design tables, and the load step.
void BenchWindows::buildPeriodicTable()
{
    QBENCHMARK {
        Form1 table;
    }
}

// A click on another element while the detail window is open: its title and 21 values written.
void BenchWindows::rewriteOpenDetailWindow()
{
    ShowElement(element(1));
    QVERIFY(detailWindow());
    int n = 0;
    QBENCHMARK {
        ShowElement(element(n % ElementCount + 1));
        ++n;
    }
    QCOMPARE(detailWindow()->windowTitle(), QStringView(element((n - 1) % ElementCount + 1).WindowTitle).toString());
}

// The rewritten window drawn: 42 labels broken at blanks, two with raised digits, and the OK button.
void BenchWindows::paintDetailWindow()
{
    ShowElement(element(47));
    QWidget *window = detailWindow();
    QVERIFY(window);
    QBENCHMARK {
        window->grab();
    }
}

QTEST_MAIN(BenchWindows)
#include "bench_windows.moc"
