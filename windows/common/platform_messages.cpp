// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/platform_messages.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

QtMessageHandler previousHandler = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isPlatformNoise(type, context.category, message) && previousHandler)
        previousHandler(type, context, message);
}

bool isOfCategory(const char *category, const char *name)
{
    return category && std::strcmp(category, name) == 0;
}

} // namespace

bool isPlatformNoise(QtMsgType type, const char *category, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // A screen reader asks about the object an event came from once the event reaches it, by which time the object
    // may have gone: the OK button whose click closed its window, a tooltip that hid. Qt answers the reader that
    // there is no such object, which is the truth; Qt 6.8 also warns of it, where Qt 6.4 kept it to its debug output.
    // A reader that asks to hear of a kind of event Qt's bridge does not send (Orca 48 asks for "Window:Destroy:"):
    // Qt tells it on standard error and sends the rest.
    if (isOfCategory(category, "qt.accessibility.atspi") &&
        (message.startsWith(u"Could not find accessible on path:"_s) ||
         message.startsWith(u"Subscription string not handled:"_s)))
        return true;
    // Qt 6.8's Wayland client destroys a window's surface when the window hides or closes. The compositor's
    // text-input leave for that surface can only arrive afterwards, and libwayland hands a destroyed surface over as
    // null; Qt compares it with the surface it still holds and warns. The text input is left all the same (the next
    // enter sets it anew), so the warning is about nothing that went wrong. Only that one warning goes: any other of
    // the category, a leave for a live surface among them, is still written.
    return isOfCategory(category, "qt.qpa.wayland.textinput") &&
           message.contains(u"Got leave event for surface 0x0 "_s);
}

void dropPlatformNoise()
{
    previousHandler = qInstallMessageHandler(handle);
}
