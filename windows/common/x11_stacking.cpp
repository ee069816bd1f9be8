// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The presses come as Qt's events; the state the window manager gives the program's windows (_NET_WM_STATE) is read on
// Qt's own X connection.
#include "common/x11_stacking.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb) && defined(PLACEMENT_WITH_XCB)

#include "common/xcb_replies.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <initializer_list>

namespace {

class StackingFilter : public QObject, public QAbstractNativeEventFilter {
public:
    StackingFilter(xcb_connection_t *connection, QObject *parent)
        : QObject(parent), m_connection(connection),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          m_state(xcbAtom(connection, "_NET_WM_STATE")),
          m_demandsAttention(xcbAtom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION")),
          m_activeWindow(xcbAtom(connection, "_NET_ACTIVE_WINDOW"))
    {
    }

    // Asks to activate the window in the name of the user's last press: the request a window manager that prevents
    // focus stealing grants. Qt's own request carries the time of the last event Qt noted, which can be older than
    // the press itself (a pointer's motion before a click), and mutter refuses a request older than the press.
    void activate(QWidget *window) const
    {
        constexpr uint32_t FromApplication = 1;
        const QWidget *active = QApplication::activeWindow();
        sendToWindowManager(xcb_window_t(window->winId()), m_activeWindow,
                            {FromApplication, m_lastPress, active ? uint32_t(active->winId()) : 0u});
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_lastPress = uint32_t(static_cast<QInputEvent *>(event)->timestamp());
            // Pop-ups (menus, tips) stand above their window anyway.
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->type() == Qt::Window)
                window->raise();
            break;
        case QEvent::ShortcutOverride: // a key that makes a shortcut comes as this alone
        case QEvent::KeyPress:
            m_lastPress = uint32_t(static_cast<QInputEvent *>(event)->timestamp());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->atom != m_state || change->state != XCB_PROPERTY_NEW_VALUE || !QApplication::activeWindow())
            return false;
        QWidget *window = QWidget::find(WId(change->window));
        if (!window || !window->isWindow() || window->isActiveWindow() || !demandsAttention(change->window))
            return false;
        // Raised once Qt has read the new state itself (a minimized window is left minimized).
        QTimer::singleShot(0, window, [this, window] {
            if (window->isMinimized() || !window->isVisible())
                return;
            window->raise();
            removeAttentionMark(xcb_window_t(window->winId()));
        });
        return false;
    }

private:
    bool demandsAttention(xcb_window_t window) const
    {
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, m_state, XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!reply || reply->format != 32)
            return false;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        return std::find(states, states + reply->value_len, m_demandsAttention) != states + reply->value_len;
    }

    // The window is seen now: a taskbar or GNOME Shell stops calling the user to it.
    void removeAttentionMark(xcb_window_t window) const
    {
        constexpr uint32_t Remove = 0;
        constexpr uint32_t FromApplication = 1;
        sendToWindowManager(window, m_state, {Remove, m_demandsAttention, 0, FromApplication});
    }

    // An EWMH request about `window`, sent to the root window, where the window manager takes it.
    void sendToWindowManager(xcb_window_t window, xcb_atom_t request, std::initializer_list<uint32_t> data) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = request;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(m_connection, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_state;
    xcb_atom_t m_demandsAttention;
    xcb_atom_t m_activeWindow;
    uint32_t m_lastPress = 0; // no press yet: the window manager takes the request as from an older client
};

QPointer<StackingFilter> &stackingFilter()
{
    static QPointer<StackingFilter> filter;
    return filter;
}

} // namespace

void watchStackingOnX11()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    // Goes with the application, whose events it filters.
    auto *filter = new StackingFilter(x11->connection(), qGuiApp);
    qGuiApp->installEventFilter(filter);
    qGuiApp->installNativeEventFilter(filter);
    stackingFilter() = filter;
}

void activateWindowAsPressed(QWidget *window)
{
    if (const StackingFilter *filter = stackingFilter())
        filter->activate(window);
    else
        window->activateWindow();
}
#else
void watchStackingOnX11()
{
}

void activateWindowAsPressed(QWidget *window)
{
    window->activateWindow();
}
#endif
