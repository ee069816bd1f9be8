// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// xdg-activation, bound through Qt's own registry on Qt's own queue (Qt Wayland Client's extension template). A token
// is asked in the name of the press that began the user's action: the compositors that prevent focus stealing look
// for that press's serial, and Qt's own requestActivate() asks with the serial of the last input event, which after a
// click is the release's. Qt 6.5 and later tell the serial and seat of the last press; Qt 6.4 tells neither, so there
// the program listens to the presses of every seat itself. A window's surface is reached only through Qt's platform
// native interface (a private header): all of that stays in this file.
#include "common/wayland_activation.h"

#include "common/first_picture.h"

#include "qwayland-xdg-activation-v1.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <memory>
#include <utility>
#include <vector>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <cstring>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

QPlatformNativeInterface *nativeInterface()
{
    return QGuiApplication::platformNativeInterface();
}

wl_surface *surfaceOf(QWindow *window)
{
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(nativeInterface()->nativeResourceForWindow("surface", window));
}

// The press that began the user's action: its serial and the seat it came from.
struct Press {
    uint32_t serial = 0;
    wl_seat *seat = nullptr;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

// Every seat the compositor offers, now or later, with its pointer, keyboard and touch, each press of which is kept.
// The registry is the program's own (Qt 6.4's extension template binds one global of an interface), on the queue Qt
// dispatches on the GUI thread.
class SeatPresses {
public:
    explicit SeatPresses(wl_display *display) : m_registry(wl_display_get_registry(display))
    {
        wl_registry_add_listener(m_registry, &RegistryListener, this);
    }

    ~SeatPresses()
    {
        m_seats.clear();
        wl_registry_destroy(m_registry);
    }

    Press last() const { return m_last; }

private:
    struct Seat {
        SeatPresses *owner;
        uint32_t name;
        wl_seat *seat;
        wl_pointer *pointer = nullptr;
        wl_keyboard *keyboard = nullptr;
        wl_touch *touch = nullptr;

        ~Seat()
        {
            // Version 5 has every event a press needs, and lets each device go with a request of its own.
            if (pointer)
                wl_pointer_release(pointer);
            if (keyboard)
                wl_keyboard_release(keyboard);
            if (touch)
                wl_touch_release(touch);
            wl_seat_release(seat);
        }
    };

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
    {
        if (std::strcmp(interface, wl_seat_interface.name) != 0 || version < 5)
            return;
        auto *self = static_cast<SeatPresses *>(data);
        auto *seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 5));
        auto &added = self->m_seats.emplace_back(new Seat{self, name, seat});
        wl_seat_add_listener(seat, &SeatListener, added.get());
    }

    static void globalRemove(void *data, wl_registry *, uint32_t name)
    {
        auto *self = static_cast<SeatPresses *>(data);
        std::erase_if(self->m_seats, [self, name](const std::unique_ptr<Seat> &seat) {
            if (seat->name != name)
                return false;
            if (self->m_last.seat == seat->seat)
                self->m_last = {};
            return true;
        });
    }

    static void capabilities(void *data, wl_seat *, uint32_t capabilities)
    {
        auto *seat = static_cast<Seat *>(data);
        const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !seat->pointer) {
            seat->pointer = wl_seat_get_pointer(seat->seat);
            wl_pointer_add_listener(seat->pointer, &PointerListener, seat);
        } else if (!pointer && seat->pointer) {
            wl_pointer_release(std::exchange(seat->pointer, nullptr));
        }
        const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
        if (keyboard && !seat->keyboard) {
            seat->keyboard = wl_seat_get_keyboard(seat->seat);
            wl_keyboard_add_listener(seat->keyboard, &KeyboardListener, seat);
        } else if (!keyboard && seat->keyboard) {
            wl_keyboard_release(std::exchange(seat->keyboard, nullptr));
        }
        const bool touch = capabilities & WL_SEAT_CAPABILITY_TOUCH;
        if (touch && !seat->touch) {
            seat->touch = wl_seat_get_touch(seat->seat);
            wl_touch_add_listener(seat->touch, &TouchListener, seat);
        } else if (!touch && seat->touch) {
            wl_touch_release(std::exchange(seat->touch, nullptr));
        }
    }

    static void pressed(void *data, uint32_t serial)
    {
        auto *seat = static_cast<Seat *>(data);
        seat->owner->m_last = {serial, seat->seat};
    }

    static constexpr wl_registry_listener RegistryListener{global, globalRemove};
    static constexpr wl_seat_listener SeatListener{capabilities, [](void *, wl_seat *, const char *) {}};
    // The events of version 5, which is what a seat is bound at: a later libwayland's listeners have members for
    // later events, never sent here, which stay empty.
    static constexpr wl_pointer_listener PointerListener = [] {
        wl_pointer_listener listener{};
        listener.enter = [](void *, wl_pointer *, uint32_t, wl_surface *, wl_fixed_t, wl_fixed_t) {};
        listener.leave = [](void *, wl_pointer *, uint32_t, wl_surface *) {};
        listener.motion = [](void *, wl_pointer *, uint32_t, wl_fixed_t, wl_fixed_t) {};
        listener.button = [](void *data, wl_pointer *, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
            if (state == WL_POINTER_BUTTON_STATE_PRESSED)
                pressed(data, serial);
        };
        listener.axis = [](void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {};
        listener.frame = [](void *, wl_pointer *) {};
        listener.axis_source = [](void *, wl_pointer *, uint32_t) {};
        listener.axis_stop = [](void *, wl_pointer *, uint32_t, uint32_t) {};
        listener.axis_discrete = [](void *, wl_pointer *, uint32_t, int32_t) {};
        return listener;
    }();
    static constexpr wl_keyboard_listener KeyboardListener = [] {
        wl_keyboard_listener listener{};
        listener.keymap = [](void *, wl_keyboard *, uint32_t, int32_t fd, uint32_t) { close(fd); };
        listener.enter = [](void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {};
        listener.leave = [](void *, wl_keyboard *, uint32_t, wl_surface *) {};
        listener.key = [](void *data, wl_keyboard *, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
            if (state == WL_KEYBOARD_KEY_STATE_PRESSED)
                pressed(data, serial);
        };
        listener.modifiers = [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {};
        listener.repeat_info = [](void *, wl_keyboard *, int32_t, int32_t) {};
        return listener;
    }();
    static constexpr wl_touch_listener TouchListener = [] {
        wl_touch_listener listener{};
        listener.down = [](void *data, wl_touch *, uint32_t serial, uint32_t, wl_surface *, int32_t, wl_fixed_t,
                           wl_fixed_t) { pressed(data, serial); };
        listener.up = [](void *, wl_touch *, uint32_t, uint32_t, int32_t) {};
        listener.motion = [](void *, wl_touch *, uint32_t, int32_t, wl_fixed_t, wl_fixed_t) {};
        listener.frame = [](void *, wl_touch *) {};
        listener.cancel = [](void *, wl_touch *) {};
        return listener;
    }();

    wl_registry *m_registry;
    std::vector<std::unique_ptr<Seat>> m_seats;
    Press m_last;
};

#endif

// The window the user last pressed a button, key or finger in: where Qt delivers a button or touch, the window with
// the keyboard for a key (one that makes a shortcut never reaches a window: Qt offers it to the focused object as a
// shortcut first). A menu's pop-up stands for the window it belongs to, as the pop-up is gone by the time its item
// acts.
class PressedWindows : public QObject {
public:
    using QObject::QObject;

    QWindow *last() const { return m_last; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            if (auto *window = qobject_cast<QWindow *>(watched))
                remember(window);
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            remember(QGuiApplication::focusWindow());
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void remember(QWindow *window)
    {
        while (window && window->type() == Qt::Popup && window->transientParent())
            window = window->transientParent();
        if (window)
            m_last = window;
    }

    QPointer<QWindow> m_last;
};

class ActivationManager : public QWaylandClientExtensionTemplate<ActivationManager>,
                          public QtWayland::xdg_activation_v1 {
public:
    ActivationManager() : QWaylandClientExtensionTemplate<ActivationManager>(1) {}
    ~ActivationManager() override
    {
        if (isActive())
            destroy();
    }
};

class Activation;

// One request on its way: the window it is for, until the compositor answers with the token.
class PendingToken : public QtWayland::xdg_activation_token_v1 {
public:
    PendingToken(::xdg_activation_token_v1 *token, Activation *owner, QWindow *window)
        : xdg_activation_token_v1(token), m_owner(owner), m_window(window)
    {
    }
    ~PendingToken() override { destroy(); }

protected:
    void xdg_activation_token_v1_done(const QString &token) override;

private:
    Activation *m_owner;
    QPointer<QWindow> m_window;
};

class Activation {
public:
    Activation()
    {
        QCoreApplication::instance()->installEventFilter(&m_pressedWindows);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        if (auto *display = static_cast<wl_display *>(nativeInterface()->nativeResourceForIntegration("wl_display")))
            m_seatPresses = std::make_unique<SeatPresses>(display);
#endif
    }

    // Known once Qt's event loop has run: the extension binds from it.
    bool offered() const
    {
        return m_manager.isActive();
    }

    void activate(QWindow *window)
    {
        auto *pending = m_pending.emplace_back(new PendingToken(m_manager.get_activation_token(), this, window)).get();
        if (const Press press = lastPress(); press.seat)
            pending->set_serial(press.serial, press.seat);
        if (wl_surface *surface = requestingSurface())
            pending->set_surface(surface);
        if (const QString appId = QGuiApplication::desktopFileName(); !appId.isEmpty())
            pending->set_app_id(appId);
        pending->commit();
    }

    // Activates the window with a token the compositor made, once the compositor has shown it: a window it has not
    // shown yet is not one it can activate.
    void activateWith(const QString &token, QWindow *window)
    {
        afterFirstPicture(window, window, [this, token, window] {
            if (wl_surface *surface = surfaceOf(window))
                m_manager.activate(token, surface);
        });
    }

    void forget(const PendingToken *pending)
    {
        std::erase_if(m_pending, [pending](const auto &held) { return held.get() == pending; });
    }

private:
    Press lastPress() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (auto *app = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
            return {app->lastInputSerial(), app->lastInputSeat()};
        return {};
#else
        return m_seatPresses ? m_seatPresses->last() : Press{};
#endif
    }

    // The window the user pressed in, if it is still there; else the one with the keyboard.
    wl_surface *requestingSurface() const
    {
        if (QWindow *pressed = m_pressedWindows.last(); pressed && pressed->isVisible())
            return surfaceOf(pressed);
        return surfaceOf(QGuiApplication::focusWindow());
    }

    ActivationManager m_manager;
    PressedWindows m_pressedWindows;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    std::unique_ptr<SeatPresses> m_seatPresses;
#endif
    std::vector<std::unique_ptr<PendingToken>> m_pending;
};

void PendingToken::xdg_activation_token_v1_done(const QString &token)
{
    // The window may have closed while the compositor made the token.
    if (QWindow *window = m_window; window && window->isVisible())
        m_owner->activateWith(token, window);
    m_owner->forget(this);
}

// Made once, on Wayland, when the program starts; it goes with the application object, before Qt's connection does.
std::unique_ptr<Activation> &activation()
{
    static std::unique_ptr<Activation> instance;
    return instance;
}

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void watchPressesForActivation()
{
    if (!onWayland())
        return;
    markFirstPictures();
    activation() = std::make_unique<Activation>();
    qAddPostRoutine([] { activation().reset(); });
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt Wayland Client 6.4 asks to activate the focus window whenever the focus object changes, within one window
    // too (QTBUG-111377, gone in 6.5). A click on an element moves the focus in the table; asked after the program's
    // activation of the values, that request raised the table over them on KWin. The program asks for activation
    // itself, where the user's action brings a window in front; a click in a window is the compositor's to act on.
    // That request is the one connection Qt 6.4 makes to this signal with the application as its context.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
#endif
}

bool compositorDrawsFrames()
{
    // Qt draws a frame of its own (its margins) only where the compositor has not agreed to draw one.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->type() == Qt::Window && hasShownFirstPicture(window))
            return window->frameMargins().isNull();
    return false;
}

bool activateOnWayland(QWindow *window)
{
    if (!activation() || !activation()->offered())
        return false;
    activation()->activate(window);
    return true;
}
