// The icon is a miniature of the table, drawn for this program and compiled in as a resource.
#include "common/window_icon.h"

using namespace Qt::Literals::StringLiterals;

const QIcon &programIcon()
{
    static const QIcon icon(u":/icon.png"_s);
    return icon;
}
