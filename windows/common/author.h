// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The author's contact address: the end of the main window's title and of the About text.
#pragma once

#include <string_view>

inline constexpr std::u16string_view AuthorAddress = u"plastonios@example.org";
