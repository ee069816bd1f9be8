// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ShowElement: the element's title and its 21 values, each exactly as stored, written into the single detail window
// before it shows; then a screen reader hears which element it shows.
#include "detail/show_element.h"

#include "common/design_label.h"
#include "common/single_window.h"
#include "data/element_record.h"
#include "detail/form2.h"

DesignWindow *loadedDetailWindow()
{
    return openSingleWindow<Form2>();
}

void ShowElement(const ElementRecord &record)
{
    shownSingleWindow<Form2>([&record](Form2 &window) {
        const QString title = QStringView(record.WindowTitle).toString();
        window.setWindowTitle(title);
        for (int n = 1; n <= FieldCount; ++n)
            window.valueLabel(n)->rewrite(QStringView(field(record, n)).toString());
        // The focus stays in the table, where the user goes on through the elements.
        window.announce(title.simplified());
    });
}
