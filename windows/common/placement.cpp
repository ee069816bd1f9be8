// Asking the window manager, before a window is first shown, how large a frame it will give it.
#include "common/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, std::string_view name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool supportedByWindowManager(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t wanted)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    return std::find(atoms, atoms + reply->value_len, wanted) != atoms + reply->value_len;
}

// The frame extents an X11 window manager that follows the EWMH promises an unmapped window; none elsewhere.
QMargins expectedFrameMargins(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!supportedByWindowManager(connection, root, request))
        return {};

    const auto id = xcb_window_t(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));

    // The window manager answers by setting a property in its own time, usually within a millisecond.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, false, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (reply && reply->format == 32 && reply->value_len == 4) {
            const auto *e = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            // left, right, top, bottom in device pixels
            const qreal ratio = window->devicePixelRatioF();
            auto logical = [ratio](uint32_t pixels) { return qCeil(pixels / ratio); };
            return {logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3])};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace

QRect centredFrame(QWidget *window, const QSize &clientSize)
{
    const QMargins frame = expectedFrameMargins(window);
    const QRect screen = window->screen()->availableGeometry();
    QRect outer(QPoint(), clientSize.grownBy(frame));
    outer.moveCenter(screen.center());
    outer.moveLeft(std::max(outer.left(), screen.left()));
    outer.moveTop(std::max(outer.top(), screen.top()));
    return outer.marginsRemoved(frame);
}
