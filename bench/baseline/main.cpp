// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline the benchmark compares the program with: a bare Qt Widgets main window, maximized, with the same menus,
// 118 plain QPushButtons with the element buttons' captions, places, size and type, and the window's 28 texts as plain
// QLabels in their places and type; a click shows a plain window of 42 QLabels and an OK QPushButton in the detail
// window's places and type, filled from the same element table. The type is the design's, set through the program's
// own toFont, as the program cannot do without it; no colours, icon, tooltips, accessible names or painting of its
// own: the style's defaults otherwise.
#include "data/element_table.h"
#include "detail/form2_design.h"
#include "periodic/form1_design.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

QString toQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

class DetailWindow : public QWidget {
public:
    DetailWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(toPixels(form2::Window.clientArea).size());
        for (int i = 0; i < int(form2::Labels.size()); ++i) {
            const LabelDesign &design = form2::Labels[i];
            auto *label = new QLabel(toQString(design.caption), this);
            label->setGeometry(toPixels(design.rect));
            label->setFont(toFont(design.font));
            if (i < FieldCount)
                m_values[i] = label;
        }
        auto *ok = new QPushButton(toQString(form2::OkButton.caption), this);
        ok->setGeometry(toPixels(form2::OkButton.rect));
        connect(ok, &QPushButton::clicked, this, &QWidget::close);
        move(0, 0);
    }

    void showRecord(const ElementRecord &record)
    {
        setWindowTitle(toQString(record.WindowTitle));
        for (int n = 1; n <= FieldCount; ++n)
            m_values[n - 1]->setText(toQString(field(record, n)));
    }

private:
    std::array<QLabel *, FieldCount> m_values{};
};

void showElement(int atomicNumber)
{
    static QPointer<DetailWindow> window;
    if (!window) {
        window = new DetailWindow;
        window->show();
    }
    window->showRecord(element(atomicNumber));
}

} // namespace

int main(int argc, char *argv[])
{
    // As in the program: the menu bar stays in the window and is not offered to a global menu over D-Bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(u"ΠΕΡΙΟΔΙΚΟΣ ΠΙΝΑΚΑΣ (βάση σύγκρισης)"_s);
    QMenu *file = window.menuBar()->addMenu(u"Αρχείο"_s);
    QObject::connect(file->addAction(u"Έξοδος"_s), &QAction::triggered, &app, [] { QCoreApplication::exit(0); });
    QMenu *help = window.menuBar()->addMenu(u"Βοήθεια"_s);
    help->addAction(u"Πληροφορίες για το πρόγραμμα"_s);
    help->addAction(u"Ποιος το δημιούργησε"_s);

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int n = 1; n <= ElementCount; ++n) {
        const form1::ElementButtonDesign &design = form1::ElementButtons[n - 1];
        auto *button = new QPushButton(toQString(design.caption), client);
        button->setObjectName(u"Command%1"_s.arg(n));
        button->setFont(toFont(form1::designFont(design.font)));
        button->setGeometry(toPixels(design.place.left), toPixels(design.place.top), toPixels(form1::ButtonWidth),
                            toPixels(form1::ButtonHeight));
        QObject::connect(button, &QPushButton::clicked, &window, [n] { showElement(n); });
    }
    for (const LabelDesign &design : form1::Labels) {
        auto *label = new QLabel(toQString(design.caption), client);
        label->setGeometry(toPixels(design.rect));
        label->setFont(toFont(design.font));
        label->setWordWrap(true);
    }

    QRect restored(QPoint(), QSize(toPixels(form1::ClientWidth),
                                   toPixels(form1::ClientHeight) + window.menuBar()->sizeHint().height()));
    restored.moveCenter(window.screen()->availableGeometry().center());
    window.setGeometry(restored);
    window.showMaximized();
    return app.exec();
}
