// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two Help commands: each shows the information window (loading it if it is not open) with its text.
#pragma once

void ShowAboutText();
void ShowAuthorNote();
