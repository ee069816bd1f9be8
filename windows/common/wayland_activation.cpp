// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// xdg-activation on the connection Qt's Wayland plugin keeps. Qt 6.4 asks for an activation token itself only with
// the serial of the last input event it saw, which after a click is the release's; the compositors that prevent
// focus stealing look for the serial of the press that began the user's action. So the program binds a seat of its own beside Qt's, whose pointer and keyboard see every press
// with its serial, and asks for tokens itself. Qt reaches its connection and its windows' surfaces only through its
// platform's native interface: all of that stays in this file.
#include "common/wayland_activation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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

// Releases a seat, pointer or keyboard where its version has the request (the seat's 5, the others' 3); an older one
// is only forgotten here.
void letGo(wl_seat *seat)
{
    if (wl_seat_get_version(seat) >= WL_SEAT_RELEASE_SINCE_VERSION)
        wl_seat_release(seat);
    else
        wl_seat_destroy(seat);
}

void letGo(wl_pointer *pointer)
{
    if (wl_pointer_get_version(pointer) >= WL_POINTER_RELEASE_SINCE_VERSION)
        wl_pointer_release(pointer);
    else
        wl_pointer_destroy(pointer);
}

void letGo(wl_keyboard *keyboard)
{
    if (wl_keyboard_get_version(keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
        wl_keyboard_release(keyboard);
    else
        wl_keyboard_destroy(keyboard);
}

class Activation;

// Marks each window once it has first been exposed: the compositor has shown it, and may since have minimized it,
// which Qt reports as not exposed as well.
constexpr char ShownProperty[] = "shownByCompositor";

class ShownWindows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            if (auto *window = qobject_cast<QWindow *>(watched); window && window->isExposed())
                window->setProperty(ShownProperty, true);
        return QObject::eventFilter(watched, event);
    }
};

// A window the compositor has not shown yet is not one it can activate: it is activated once it has shown its first
// picture, which goes out when it is first exposed.
class ActivateOnceShown : public QObject {
public:
    ActivateOnceShown(QWindow *window, Activation *activation, const char *token)
        : QObject(window), m_window(window), m_activation(activation), m_token(token)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWindow *m_window;
    Activation *m_activation;
    std::string m_token;
};

// One request on its way: the window it is for, until the compositor answers with the token.
struct PendingToken {
    Activation *owner;
    xdg_activation_token_v1 *token;
    QPointer<QWindow> window;
};

class Activation {
public:
    // Null where the compositor offers no activation or no seat.
    static std::unique_ptr<Activation> bind(wl_display *display);
    ~Activation();

    void activate(QWindow *window);
    // Activates the shown window with a token the compositor made.
    void activateWith(const char *token, QWindow *window) const;

private:
    explicit Activation(wl_display *display) : m_display(display) {}

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static void capabilities(void *data, wl_seat *seat, uint32_t capabilities);
    static void seatName(void *, wl_seat *, const char *) {}
    static void button(void *data, wl_pointer *, uint32_t serial, uint32_t, uint32_t, uint32_t state);
    static void pointerEnter(void *data, wl_pointer *, uint32_t, wl_surface *surface, wl_fixed_t, wl_fixed_t);
    static void key(void *data, wl_keyboard *, uint32_t serial, uint32_t, uint32_t, uint32_t state);
    static void keyboardEnter(void *data, wl_keyboard *, uint32_t, wl_surface *surface, wl_array *);
    static void keymap(void *, wl_keyboard *, uint32_t, int32_t fd, uint32_t) { close(fd); }
    static void done(void *data, xdg_activation_token_v1 *token, const char *text);

    void pressed(uint32_t serial, wl_surface *surface);
    // The window the user pressed in, if it is still there; else the one with the keyboard.
    wl_surface *requestingSurface() const;

    static constexpr wl_registry_listener RegistryListener{global, globalRemove};
    static constexpr wl_seat_listener SeatListener{capabilities, seatName};
    static constexpr wl_pointer_listener PointerListener{
        pointerEnter,
        [](void *, wl_pointer *, uint32_t, wl_surface *) {},
        [](void *, wl_pointer *, uint32_t, wl_fixed_t, wl_fixed_t) {},
        button,
        [](void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {},
        [](void *, wl_pointer *) {},
        [](void *, wl_pointer *, uint32_t) {},
        [](void *, wl_pointer *, uint32_t, uint32_t) {},
        [](void *, wl_pointer *, uint32_t, int32_t) {},
        [](void *, wl_pointer *, uint32_t, int32_t) {},
    };
    static constexpr wl_keyboard_listener KeyboardListener{
        keymap,
        keyboardEnter,
        [](void *, wl_keyboard *, uint32_t, wl_surface *) {},
        key,
        [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
        [](void *, wl_keyboard *, int32_t, int32_t) {},
    };
    static constexpr xdg_activation_token_v1_listener TokenListener{done};

    wl_display *m_display;
    xdg_activation_v1 *m_activation = nullptr;
    wl_seat *m_seat = nullptr;
    wl_pointer *m_pointer = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    // Where the pointer and the keyboard last entered: only compared with live windows' surfaces, never used, as Qt
    // may have destroyed them since.
    wl_surface *m_pointerSurface = nullptr;
    wl_surface *m_keyboardSurface = nullptr;
    // The latest press, and the window it was made in.
    uint32_t m_pressSerial = 0;
    QPointer<QWindow> m_pressWindow;
    std::vector<std::unique_ptr<PendingToken>> m_pending;
};

std::unique_ptr<Activation> Activation::bind(wl_display *display)
{
    std::unique_ptr<Activation> activation(new Activation(display));
    // The globals are listed on a queue of the program's own, so that Qt's events are not dispatched meanwhile; what
    // is bound moves at once to Qt's queue, which Qt dispatches on the GUI thread.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_registry_add_listener(registry, &RegistryListener, activation.get());
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    if (!activation->m_activation || !activation->m_seat)
        return nullptr;
    return activation;
}

// Whether the compositor offers to draw the windows' frames (xdg-decoration), as Qt then lets it.
bool framesByCompositor = false;

void Activation::global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *self = static_cast<Activation *>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        framesByCompositor = true;
    if (!self->m_activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        self->m_activation =
            static_cast<xdg_activation_v1 *>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(self->m_activation), nullptr);
    } else if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        // Version 5 has every event a press needs, and lets the pointer and keyboard go again.
        self->m_seat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(self->m_seat), nullptr);
        wl_seat_add_listener(self->m_seat, &SeatListener, self);
    }
}

void Activation::capabilities(void *data, wl_seat *seat, uint32_t capabilities)
{
    auto *self = static_cast<Activation *>(data);
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (pointer && !self->m_pointer) {
        self->m_pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(self->m_pointer, &PointerListener, self);
    } else if (!pointer && self->m_pointer) {
        letGo(self->m_pointer);
        self->m_pointer = nullptr;
    }
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (keyboard && !self->m_keyboard) {
        self->m_keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self->m_keyboard, &KeyboardListener, self);
    } else if (!keyboard && self->m_keyboard) {
        letGo(self->m_keyboard);
        self->m_keyboard = nullptr;
    }
}

void Activation::pointerEnter(void *data, wl_pointer *, uint32_t, wl_surface *surface, wl_fixed_t, wl_fixed_t)
{
    static_cast<Activation *>(data)->m_pointerSurface = surface;
}

void Activation::keyboardEnter(void *data, wl_keyboard *, uint32_t, wl_surface *surface, wl_array *)
{
    static_cast<Activation *>(data)->m_keyboardSurface = surface;
}

void Activation::button(void *data, wl_pointer *, uint32_t serial, uint32_t, uint32_t, uint32_t state)
{
    auto *self = static_cast<Activation *>(data);
    if (state == WL_POINTER_BUTTON_STATE_PRESSED)
        self->pressed(serial, self->m_pointerSurface);
}

void Activation::key(void *data, wl_keyboard *, uint32_t serial, uint32_t, uint32_t, uint32_t state)
{
    auto *self = static_cast<Activation *>(data);
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED)
        self->pressed(serial, self->m_keyboardSurface);
}

void Activation::pressed(uint32_t serial, wl_surface *surface)
{
    m_pressSerial = serial;
    m_pressWindow = nullptr;
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (!surface || surfaceOf(window) != surface)
            continue;
        // A menu's pop-up is gone by the time its item acts: the request is made in the name of the window it
        // belongs to.
        while (window->type() == Qt::Popup && window->transientParent())
            window = window->transientParent();
        m_pressWindow = window;
    }
}

wl_surface *Activation::requestingSurface() const
{
    if (m_pressWindow && m_pressWindow->isVisible())
        return surfaceOf(m_pressWindow);
    return surfaceOf(QGuiApplication::focusWindow());
}

void Activation::activate(QWindow *window)
{
    auto pending = std::make_unique<PendingToken>(this, xdg_activation_v1_get_activation_token(m_activation), window);
    if (m_pressSerial != 0)
        xdg_activation_token_v1_set_serial(pending->token, m_pressSerial, m_seat);
    if (wl_surface *surface = requestingSurface())
        xdg_activation_token_v1_set_surface(pending->token, surface);
    const QString appId = QGuiApplication::desktopFileName();
    if (!appId.isEmpty())
        xdg_activation_token_v1_set_app_id(pending->token, appId.toUtf8().constData());
    xdg_activation_token_v1_add_listener(pending->token, &TokenListener, pending.get());
    xdg_activation_token_v1_commit(pending->token);
    m_pending.push_back(std::move(pending));
}

void Activation::done(void *data, xdg_activation_token_v1 *token, const char *text)
{
    auto *pending = static_cast<PendingToken *>(data);
    // The window may have closed while the compositor made the token.
    if (QWindow *window = pending->window; window && window->isVisible()) {
        if (window->property(ShownProperty).toBool())
            pending->owner->activateWith(text, window);
        else
            new ActivateOnceShown(window, pending->owner, text);
    }
    xdg_activation_token_v1_destroy(token);
    std::erase_if(pending->owner->m_pending, [pending](const auto &held) { return held.get() == pending; });
}

void Activation::activateWith(const char *token, QWindow *window) const
{
    if (wl_surface *surface = surfaceOf(window))
        xdg_activation_v1_activate(m_activation, token, surface);
}

bool ActivateOnceShown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
        m_window->removeEventFilter(this);
        // After the first picture, which the window paints on this very event.
        QTimer::singleShot(0, this, [this] {
            m_activation->activateWith(m_token.c_str(), m_window);
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}

Activation::~Activation()
{
    for (const auto &pending : m_pending)
        xdg_activation_token_v1_destroy(pending->token);
    if (m_pointer)
        letGo(m_pointer);
    if (m_keyboard)
        letGo(m_keyboard);
    if (m_seat)
        letGo(m_seat);
    if (m_activation)
        xdg_activation_v1_destroy(m_activation);
    wl_display_flush(m_display);
}

// Made once, on Wayland, when the program starts.
std::unique_ptr<Activation> &activation()
{
    static std::unique_ptr<Activation> instance;
    return instance;
}

} // namespace

void watchPressesForActivation()
{
    if (QGuiApplication::platformName() != u"wayland"_s)
        return;
    auto *display = static_cast<wl_display *>(nativeInterface()->nativeResourceForIntegration("wl_display"));
    if (display)
        activation() = Activation::bind(display);
    if (!activation())
        return;
    QCoreApplication::instance()->installEventFilter(new ShownWindows(QCoreApplication::instance()));
    // Qt 6.4's Wayland client asks to activate the focus window whenever the focus object changes, within one window
    // too. A click on an element moves the focus in the table; asked after the program's activation of the values,
    // that request raised the table over them on KWin. The program asks for activation itself, where the user's
    // action brings a window in front; a click in a window is the compositor's to act on.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

bool compositorDrawsFrames()
{
    return framesByCompositor;
}

bool activateOnWayland(QWindow *window)
{
    if (!activation())
        return false;
    activation()->activate(window);
    return true;
}

void releaseActivation()
{
    activation().reset();
}
