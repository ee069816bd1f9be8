// The single information window: made on first use, unloaded by OK or its close box, made afresh on the next command.
#include "show_information.h"

#include "design_label.h"
#include "form02.h"
#include "info_texts.h"

#include <QPointer>

namespace {

void showInformation(const QString &text)
{
    static QPointer<Form02> window;
    if (!window) {
        window = new Form02;
        window->show();
    }
    window->textLabel()->setText(text);
}

} // namespace

void ShowAboutText()
{
    showInformation(info::joined(info::AboutTextPieces));
}

void ShowAuthorNote()
{
    showInformation(info::joined(info::AuthorNotePieces));
}
