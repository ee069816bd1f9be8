// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one picture that all three windows carry as their icon: 72 x 72 pixels in 24-bit colour.
#pragma once

#include <QIcon>

// One icon for the whole run: every window shares its pixmaps instead of caching copies of its own. The application
// object owns it.
const QIcon &programIcon();

// Lets the icon go before the application object does; the next programIcon() loads it again.
void releaseProgramIcon();
