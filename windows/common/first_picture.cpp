// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/first_picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWindow>

namespace {

constexpr char ShownProperty[] = "firstPictureShown";

// An action waiting for its window's first picture: a child of the window, so that it goes with it.
class WaitingForPicture : public QObject {
public:
    WaitingForPicture(QWindow *window, QObject *context, std::function<void()> action)
        : QObject(window), m_context(context), m_action(std::move(action))
    {
    }

    // After the first picture, which the window paints on the very event that tells of it.
    void runSoon()
    {
        if (m_context)
            QTimer::singleShot(0, m_context, std::move(m_action));
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_action;
};

class FirstPictures : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            if (auto *window = qobject_cast<QWindow *>(watched);
                window && window->isExposed() && !hasShownFirstPicture(window)) {
                window->setProperty(ShownProperty, true);
                const QObjectList children = window->children();
                for (QObject *child : children)
                    if (auto *waiting = dynamic_cast<WaitingForPicture *>(child)) {
                        waiting->runSoon();
                        delete waiting;
                    }
            }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void markFirstPictures()
{
    QCoreApplication::instance()->installEventFilter(new FirstPictures(QCoreApplication::instance()));
}

bool hasShownFirstPicture(const QWindow *window)
{
    return window->property(ShownProperty).toBool();
}

void afterFirstPicture(QWindow *window, QObject *context, std::function<void()> action)
{
    if (hasShownFirstPicture(window))
        action();
    else
        new WaitingForPicture(window, context, std::move(action));
}
