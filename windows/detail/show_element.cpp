// ShowElement: the single detail window, then the element's title and its 21 values, each exactly as stored.
#include "detail/show_element.h"

#include "common/design_label.h"
#include "common/single_window.h"
#include "data/element_record.h"
#include "detail/form2.h"

void ShowElement(const ElementRecord &record)
{
    Form2 &window = shownSingleWindow<Form2>();
    window.setWindowTitle(QStringView(record.WindowTitle).toString());
    for (int n = 1; n <= FieldCount; ++n)
        window.valueLabel(n)->setText(QStringView(field(record, n)).toString());
}
