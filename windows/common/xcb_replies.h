// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's own X11 requests share: replies freed as xcb wants, and atoms looked up by name.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

struct FreeXcbReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// XCB_ATOM_NONE where the server did not answer.
inline xcb_atom_t xcbAtom(xcb_connection_t *connection, std::string_view name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}
