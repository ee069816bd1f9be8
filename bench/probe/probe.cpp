// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a Qt Widgets program (LD_PRELOAD) to time it from outside its code: a Qt pre-routine installs an
// application event filter and a native (xcb) event filter that write CLOCK_MONOTONIC timestamps, one line each, to
// the file named by BENCH_PROBE_LOG. With BENCH_PROBE_EXIT_AT_IDLE=1 it ends the process at the first idle event
// loop after the main window's first paint, so that an instruction count stops at the same point in every run.
//
// Lines (T in nanoseconds; ROLE is main, the first QMainWindow shown, or detail, any other plain top-level window):
//   app T                       QApplication is being constructed (the pre-routine ran)
//   show ROLE T                 the window was asked to show
//   xmap ROLE T WINDOW          the X server's MapNotify for the window (X id WINDOW) reached the program
//   expose ROLE T               Qt's expose event for the window (start of handling)
//   painted ROLE T WIDGETS LABELS   end of an expose or update request that painted; the window's contents are then
//                               flushed to the X server; WIDGETS widgets painted, LABELS of them QLabels
//   xpress T / xrelease T       the X server's button press or release reached the program
//   release NAME T              the release was delivered to the button NAME of the main window (its click handler
//                               runs now, so anything painted after this line shows the click's result)
//   idle T                      the first time the event loop was about to block after the main window's first paint
//   grid WINDOW DX DY           the main window's X id and the offset of its central widget in its client area
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

int logFd = -1;
bool exitAtIdle = false;

// std::chrono::steady_clock is CLOCK_MONOTONIC on Linux, the clock the launcher reads too.
long long monotonicNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[gnu::format(printf, 1, 2)]] void logLine(const char *format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (n <= 0)
        return;
    const std::size_t length = std::min<std::size_t>(std::size_t(n), sizeof line - 2);
    line[length] = '\n';
    // One write per line: the file is opened for appending and read while the program runs.
    [[maybe_unused]] const ssize_t written = write(logFd, line, length + 1);
}

// The start of the xcb events that matter here (the layouts of the X11 protocol, as xcb delivers them).
struct XcbEventStart {
    std::uint8_t responseType;
    std::uint8_t detail;
    std::uint16_t sequence;
};
// X Input 2 events, which carry the mouse buttons where the server has that extension (as Qt asks for them).
struct XcbGenericEvent {
    std::uint8_t responseType;
    std::uint8_t extension;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t eventType;
};
struct XcbMapNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t XcbButtonPress = 4;
constexpr std::uint8_t XcbButtonRelease = 5;
constexpr std::uint8_t XcbMapNotifyType = 19;
constexpr std::uint8_t XcbGenericEventType = 35;
constexpr std::uint16_t XIButtonPress = 4;
constexpr std::uint16_t XIButtonRelease = 5;

enum class Role { None, Main, Detail };

const char *roleName(Role role)
{
    return role == Role::Main ? "main" : role == Role::Detail ? "detail" : "other";
}

class Probe : public QObject, public QAbstractNativeEventFilter {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            noteShown(watched);
            break;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            if (!m_delivering) {
                const Role role = roleOfReceiver(watched);
                if (role != Role::None) {
                    if (event->type() == QEvent::Expose)
                        logLine("expose %s %lld", roleName(role), monotonicNow());
                    return deliverTimed(watched, event, role);
                }
            }
            break;
        case QEvent::Paint:
            if (m_delivering && m_painting != Role::None) {
                auto *widget = qobject_cast<QWidget *>(watched);
                if (widget && roleOfWindow(widget->window()) == m_painting) {
                    ++m_paints;
                    if (qobject_cast<QLabel *>(widget))
                        ++m_labelPaints;
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            if (auto *button = qobject_cast<QAbstractButton *>(watched); button && button->window() == m_main)
                logLine("release %s %lld", qPrintable(button->objectName()), monotonicNow());
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const long long now = monotonicNow();
        const auto *start = static_cast<const XcbEventStart *>(message);
        switch (start->responseType & 0x7f) {
        case XcbButtonPress:
            logLine("xpress %lld", now);
            break;
        case XcbButtonRelease:
            logLine("xrelease %lld", now);
            break;
        case XcbGenericEventType: {
            const std::uint16_t type = static_cast<const XcbGenericEvent *>(message)->eventType;
            if (type == XIButtonPress)
                logLine("xpress %lld", now);
            else if (type == XIButtonRelease)
                logLine("xrelease %lld", now);
            break;
        }
        case XcbMapNotifyType: {
            const std::uint32_t window = static_cast<const XcbMapNotify *>(message)->window;
            const Role role = roleOfXWindow(window);
            if (role != Role::None)
                logLine("xmap %s %lld 0x%x", roleName(role), now, unsigned(window));
            break;
        }
        default:
            break;
        }
        return false;
    }

    void aboutToBlock()
    {
        if (!m_mainPainted || m_idleSeen)
            return;
        m_idleSeen = true;
        logLine("idle %lld", monotonicNow());
        if (m_main && m_main->centralWidget()) {
            const QPoint offset = m_main->centralWidget()->mapTo(m_main.data(), QPoint(0, 0));
            logLine("grid 0x%llx %d %d", static_cast<unsigned long long>(m_main->internalWinId()), offset.x(),
                    offset.y());
        }
        if (exitAtIdle)
            _exit(0);
    }

private:
    void noteShown(QObject *watched)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || widget->windowType() != Qt::Window)
            return;
        if (!m_main) {
            if (auto *main = qobject_cast<QMainWindow *>(widget)) {
                m_main = main;
                logLine("show main %lld", monotonicNow());
            }
            return;
        }
        if (widget != m_main) {
            m_detail = widget;
            logLine("show detail %lld", monotonicNow());
        }
    }

    Role roleOfWindow(const QWidget *window) const
    {
        if (!window)
            return Role::None;
        if (window == m_main)
            return Role::Main;
        if (window == m_detail)
            return Role::Detail;
        return Role::None;
    }

    Role roleOfReceiver(QObject *receiver) const
    {
        if (auto *window = qobject_cast<QWindow *>(receiver)) {
            if (m_main && m_main->windowHandle() == window)
                return Role::Main;
            if (m_detail && m_detail->windowHandle() == window)
                return Role::Detail;
            return Role::None;
        }
        auto *widget = qobject_cast<QWidget *>(receiver);
        return widget && widget->isWindow() ? roleOfWindow(widget) : Role::None;
    }

    Role roleOfXWindow(std::uint32_t id) const
    {
        if (m_main && m_main->internalWinId() == id)
            return Role::Main;
        if (m_detail && m_detail->internalWinId() == id)
            return Role::Detail;
        return Role::None;
    }

    // Hands the event on now, as the event loop would, to see when its handling (painting and flushing) ends; the
    // original delivery is then stopped, so the window handles it once.
    bool deliverTimed(QObject *receiver, QEvent *event, Role role)
    {
        m_delivering = true;
        m_painting = role;
        m_paints = 0;
        m_labelPaints = 0;
        QCoreApplication::instance()->notify(receiver, event);
        const long long end = monotonicNow();
        m_delivering = false;
        m_painting = Role::None;
        if (m_paints > 0) {
            logLine("painted %s %lld %d %d", roleName(role), end, m_paints, m_labelPaints);
            if (role == Role::Main)
                m_mainPainted = true;
        }
        return true;
    }

    QPointer<QMainWindow> m_main;
    QPointer<QWidget> m_detail;
    bool m_delivering = false;
    Role m_painting = Role::None;
    int m_paints = 0;
    int m_labelPaints = 0;
    bool m_mainPainted = false;
    bool m_idleSeen = false;
};

void startProbe()
{
    const char *path = std::getenv("BENCH_PROBE_LOG");
    if (!path || !*path)
        return;
    logFd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0)
        return;
    const char *exit = std::getenv("BENCH_PROBE_EXIT_AT_IDLE");
    exitAtIdle = exit && exit[0] == '1';
    logLine("app %lld", monotonicNow());

    QCoreApplication *app = QCoreApplication::instance();
    auto *probe = new Probe;
    probe->setParent(app);
    app->installEventFilter(probe);
    app->installNativeEventFilter(probe);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher)
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, probe,
                         [probe] { probe->aboutToBlock(); });
    else
        logLine("no-dispatcher 0");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
