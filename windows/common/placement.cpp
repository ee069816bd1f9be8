// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asking an X11 window manager, before a window is first shown, how large a frame it will give it, and what its panels
// leave of each screen; elsewhere (Wayland, the offscreen platform) a program does not place its frames, no frame is
// assumed, and a screen's available geometry is Qt's.
#include "common/placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>

#if QT_CONFIG(xcb) && defined(PLACEMENT_WITH_XCB)
#include "common/xcb_replies.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <memory>
#include <string_view>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

bool supportedByWindowManager(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t wanted)
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, root, xcbAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    return std::find(atoms, atoms + reply->value_len, wanted) != atoms + reply->value_len;
}

// left, right, top, bottom in device pixels, once the window manager has set them.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *e = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

// The frame an EWMH window manager promises the unmapped window, asked on a connection of this code's own: the
// answer, a property the window manager sets in its own time, comes as an event that this code waits for (Qt reads
// the events of its own connection). None where the window manager does not take the request or does not answer
// within 200 ms.
std::optional<QMargins> askFrameExtents(xcb_window_t window)
{
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_connection_t *c = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = xcbAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = xcbAtom(c, "_NET_FRAME_EXTENTS");
    if (!supportedByWindowManager(c, root, request))
        return std::nullopt;

    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(200);
    for (;;) {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            if (reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->atom == extents)
                return frameExtents(c, window, extents);
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, int(left)) <= 0 || xcb_connection_has_error(c))
            return std::nullopt;
    }
}

// The work area the EWMH window manager reports for the current desktop, in device pixels of the root window: what
// its panels and docks leave of the screen. None where it reports none or an empty one.
std::optional<QRect> reportedWorkArea()
{
    // Asked on Qt's own connection: a reply is all it takes.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto cardinals = [c, root](std::string_view name, uint32_t count) {
        return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(
            c, xcb_get_property(c, false, root, xcbAtom(c, name), XCB_ATOM_CARDINAL, 0, count), nullptr));
    };
    uint32_t desktop = 0;
    if (const auto current = cardinals("_NET_CURRENT_DESKTOP", 1);
        current && current->format == 32 && current->value_len == 1)
        desktop = *static_cast<const uint32_t *>(xcb_get_property_value(current.get()));
    const auto areas = cardinals("_NET_WORKAREA", 4 * (desktop + 1));
    if (!areas || areas->format != 32 || areas->value_len < 4 * (desktop + 1))
        return std::nullopt;
    const auto *area = static_cast<const uint32_t *>(xcb_get_property_value(areas.get())) + 4 * desktop;
    const QRect workArea{int(area[0]), int(area[1]), int(area[2]), int(area[3])};
    return workArea.isEmpty() ? std::nullopt : std::optional(workArea);
}

} // namespace

// Qt leaves the window manager's work area out of every screen where there are several (it reports one rectangle
// for them all); the part of it on this screen is what panels and docks leave of it.
static std::optional<QRect> workAreaOn(const QScreen *screen)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return std::nullopt;
    const std::optional<QRect> workArea = reportedWorkArea();
    if (!workArea)
        return std::nullopt;
    // Qt keeps a screen's top-left where the X server has it and divides its size by the screen's scale.
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    const QRect device(logical.topLeft(), logical.size() * ratio);
    const QRect usable = device & *workArea;
    if (usable.isEmpty())
        return std::nullopt;
    return QRect(logical.topLeft() + (usable.topLeft() - logical.topLeft()) / ratio, usable.size() / ratio);
}

// The extents are asked once a run: every window of the program gets the same frame.
static std::optional<QMargins> deviceFrameExtents(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return std::nullopt;
    static const std::optional<QMargins> asked = askFrameExtents(xcb_window_t(window->winId()));
    return asked;
}
#else
static std::optional<QMargins> deviceFrameExtents(QWidget *)
{
    return std::nullopt;
}

static std::optional<QRect> workAreaOn(const QScreen *)
{
    return std::nullopt;
}
#endif

namespace {

QMargins expectedFrameMargins(QWidget *window)
{
    const std::optional<QMargins> device = deviceFrameExtents(window);
    if (!device)
        return {};
    const qreal ratio = window->devicePixelRatioF();
    auto logical = [ratio](int pixels) { return qCeil(pixels / ratio); };
    return {logical(device->left()), logical(device->top()), logical(device->right()), logical(device->bottom())};
}

} // namespace

QScreen *tableScreen()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(window) && window->isVisible())
            return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect usableArea(const QScreen *screen)
{
    if (const std::optional<QRect> workArea = workAreaOn(screen))
        return *workArea;
    const QRect available = screen->availableGeometry();
    return available.isEmpty() ? screen->geometry() : available;
}

QRect centredFrame(QWidget *window, const QSize &clientSize)
{
    const QMargins frame = expectedFrameMargins(window);
    const QRect screen = usableArea(window->screen());
    QRect outer(QPoint(), clientSize.grownBy(frame));
    outer.moveCenter(screen.center());
    outer.moveLeft(std::max(outer.left(), screen.left()));
    outer.moveTop(std::max(outer.top(), screen.top()));
    return outer.marginsRemoved(frame);
}
