// The single detail window: made on first use, unloaded by OK or its close box, made afresh on the next element.
#include "show_element.h"

#include "design_label.h"
#include "element_record.h"
#include "form2.h"

#include <QPointer>

void ShowElement(const ElementRecord &record)
{
    // Not owned by the periodic table: minimizing or closing that window leaves this one open.
    static QPointer<Form2> window;
    if (!window) {
        window = new Form2;
        window->show();
    }
    window->setWindowTitle(QStringView(record.WindowTitle).toString());
    for (int n = 1; n <= FieldCount; ++n)
        window->valueLabel(n)->setText(QStringView(field(record, n)).toString());
}
