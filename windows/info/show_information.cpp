// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two Help commands: the single information window, its text written before it shows.
#include "info/show_information.h"

#include "common/design_label.h"
#include "common/single_window.h"
#include "info/form02.h"
#include "info/info_texts.h"

namespace {

void showInformation(const QString &text)
{
    shownSingleWindow<Form02>([&text](Form02 &window) { window.textLabel()->setText(text); });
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
