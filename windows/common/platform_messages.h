// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt's platform plugins write to standard error about their own bookkeeping, where it is no fault of the
// program's and tells its user nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Whether a message from Qt is one of those, and so is not written.
bool isPlatformNoise(QtMsgType type, const char *category, const QString &message);

// Passes every other message on to the handler that was there before (Qt's own).
void dropPlatformNoise();
