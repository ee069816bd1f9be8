// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ShowElement: puts one element into the detail window, loading the window first if it is not open.
#pragma once

struct ElementRecord;

void ShowElement(const ElementRecord &record);

class DesignWindow;

// The detail window while it is loaded (open, shown or minimized), or null.
DesignWindow *loadedDetailWindow();
