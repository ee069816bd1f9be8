// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon is a miniature of the table, drawn for this program and compiled in as a resource.
#include "common/window_icon.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Owned by the application object, so that it never outlives it.
struct SharedIcon : QObject {
    using QObject::QObject;
    const QIcon icon{u":/icon.png"_s};
};

QPointer<SharedIcon> shared;

} // namespace

const QIcon &programIcon()
{
    if (!shared)
        shared = new SharedIcon(qApp);
    return shared->icon;
}

void releaseProgramIcon()
{
    delete shared;
}
