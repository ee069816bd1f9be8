// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints every control of the three windows as designed, one a line: window, control name, then left, top, width and
// height in device-independent pixels from the top-left of the window's client area (for the periodic table, of the
// area below its menu bar). The real-window tests find the controls they click from this.
#include "data/element_table.h"
#include "detail/form2_design.h"
#include "info/form02_design.h"
#include "periodic/form1_design.h"

#include <QRect>
#include <QString>
#include <QTextStream>

namespace {

void print(QTextStream &out, const char *window, QStringView name, const QRect &r)
{
    out << window << ' ' << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
}

} // namespace

int main()
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (int n = 1; n <= ElementCount; ++n) {
        const form1::ElementButtonDesign &button = form1::ElementButtons[n - 1];
        print(out, "Form1", QStringLiteral("Command%1").arg(n),
              toPixels(TwipRect{button.place.left, button.place.top, form1::ButtonWidth, form1::ButtonHeight}));
    }
    for (const LabelDesign &label : form1::Labels)
        print(out, "Form1", label.name, toPixels(label.rect));
    print(out, "Form1", form1::Line1.name,
          QRect(toPixels(form1::Line1.left), toPixels(form1::Line1.top),
                toPixels(form1::Line1.right - form1::Line1.left), form1::Line1.widthPixels));
    for (const LabelDesign &label : form2::Labels)
        print(out, "Form2", label.name, toPixels(label.rect));
    print(out, "Form2", form2::OkButton.name, toPixels(form2::OkButton.rect));
    print(out, "Form02", form02::Label1.name, toPixels(form02::Label1.rect));
    print(out, "Form02", form02::OkButton.name, toPixels(form02::OkButton.rect));
    return 0;
}
