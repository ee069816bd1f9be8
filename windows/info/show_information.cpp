// The two Help commands: the single information window, then its text.
#include "show_information.h"

#include "design_label.h"
#include "form02.h"
#include "info_texts.h"
#include "single_window.h"

namespace {

void showInformation(const QString &text)
{
    shownSingleWindow<Form02>().textLabel()->setText(text);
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
