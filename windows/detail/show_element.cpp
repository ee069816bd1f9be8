// ShowElement: the single detail window, then the element's title and its 21 values, each exactly as stored.
#include "show_element.h"

#include "design_label.h"
#include "element_record.h"
#include "form2.h"
#include "single_window.h"

void ShowElement(const ElementRecord &record)
{
    Form2 &window = shownSingleWindow<Form2>();
    window.setWindowTitle(QStringView(record.WindowTitle).toString());
    for (int n = 1; n <= FieldCount; ++n)
        window.valueLabel(n)->setText(QStringView(field(record, n)).toString());
}
