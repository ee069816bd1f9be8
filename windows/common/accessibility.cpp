// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility interfaces of the designed labels and small windows: static text that reads as the label shows it
// and, in the detail window, a value named by its caption; windows named by their titles; announcements as
// notifications.
#include "common/accessibility.h"

#include "common/design_button.h"
#include "common/design_label.h"
#include "data/superscript.h"

#include <QAccessibleWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// In a window that pairs them, a caption label has the value it names as its buddy.
DesignLabel *captionOf(const DesignLabel *value)
{
    const QWidget *window = value->parentWidget();
    if (!window)
        return nullptr;
    for (DesignLabel *label : window->findChildren<DesignLabel *>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == value)
            return label;
    return nullptr;
}

DesignLabel *valueUnder(const DesignLabel *caption)
{
    return qobject_cast<DesignLabel *>(caption->buddy());
}

} // namespace

// Raised codes are read as plain digits and hyphen-minus, and a power after a number as "εις την" and its exponent,
// as a Greek reader says a power aloud: espeak-ng, Orca's voice, skips Unicode superscripts (5*10⁻¹⁸ becomes "5*10"),
// reads "4d10" in full and "10-18" with "μείον", but takes "10³" written as "103" for a hundred and three, and a caret
// for a word of its own.
QString spokenText(const DesignLabel &label)
{
    const QString shown = label.text();
    if (label.codes() == DrawnCodes::AsStored)
        return shown.trimmed();
    QString spoken;
    bool raised = false;
    for (QChar c : shown) {
        const bool code = superscript::isCode(c.unicode());
        if (code && !raised && !spoken.isEmpty() && spoken.back().isDigit())
            spoken += u" εις την "_s;
        const char16_t plain = superscript::plainFor(c.unicode());
        spoken += plain == u'\u2212' ? u'-' : plain;
        raised = code;
    }
    return spoken.trimmed();
}

namespace {

// A value with the caption that names it, as a reader says them: "Πυκνότητα (g/mL) 10.5".
QString spokenPair(const DesignLabel &caption, const DesignLabel &value)
{
    const QString named = spokenText(caption).simplified();
    const QString said = spokenText(value);
    return said.isEmpty() ? named : named + u' ' + said;
}

// The values of a window that pairs them with captions, in its reading order: down the left column, then the right.
QList<const DesignLabel *> pairedValues(const QWidget *window)
{
    QList<const DesignLabel *> values;
    for (const DesignLabel *label : window->findChildren<DesignLabel *>(Qt::FindDirectChildrenOnly))
        if (captionOf(label))
            values.append(label);
    const int middle = window->width() / 2;
    std::ranges::sort(values, [middle](const DesignLabel *a, const DesignLabel *b) {
        return std::pair(a->x() >= middle, a->y()) < std::pair(b->x() >= middle, b->y());
    });
    return values;
}

// Static text, read-only, whose text is what the label shows. In the detail window each value speaks for its caption
// too: it is named by both, "Πυκνότητα (g/mL) 10.5", and the caption, related to it both ways, is hidden from
// readers, so that a reader going over the window (Orca's flat review) meets each value once, with its caption, and
// never the caption alone or twice.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(DesignLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        if (valueUnder(label()))
            s.invisible = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const DesignLabel *caption = captionOf(label());
        switch (t) {
        case QAccessible::Name:
            return caption ? spokenPair(*caption, *label()) : spokenText(*label());
        case QAccessible::Value:
            return caption ? spokenText(*label()) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        // Qt relates a widget to the labels whose buddy it is; the other way round is this label's to tell.
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (DesignLabel *value = valueUnder(label()))
                found.append({QAccessible::queryAccessibleInterface(value), QAccessible::Labelled});
        }
        return found;
    }

    // The text a reader goes through: what the label shows, read-only, with neither caret nor selection.
    QString text(int startOffset, int endOffset) const override
    {
        return spokenText(*label()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return spokenText(*label()).size(); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    // The label breaks and places its text itself; a reader asking where a character stands learns it is not known.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    DesignLabel *label() const { return static_cast<DesignLabel *>(widget()); }
};

// A push button that a reader presses through its action, named by its accessible name or else its caption. Its
// description is its own only: Qt's would fall back on the tooltip, which a reader says after the name, and an
// element's tooltip is its name again.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(DesignButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
        case QAccessible::Description:
            return button()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DesignButton *button() const { return static_cast<DesignButton *>(widget()); }
};

// The small windows are windows to a reader as they are to the window manager, named by their titles; Qt would
// present a plain top-level widget as a filler. One that pairs captions with values is a dialog, whose description
// says each value with its caption in the window's reading order: a reader presents a dialog that gets the keyboard
// by its title, then its description (Orca reads a dialog's labels in its place only when they stand unrelated, and
// then in rows across both columns).
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return pairedValues(widget()).isEmpty() ? QAccessible::Window : QAccessible::Dialog;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        QStringList said;
        for (const DesignLabel *value : pairedValues(widget()))
            said.append(spokenPair(*captionOf(value), *value));
        return said.join(u". "_s);
    }
};

QAccessibleInterface *designInterface(const QString &className, QObject *object)
{
    if (className == "DesignLabel"_L1)
        return new AccessibleLabel(static_cast<DesignLabel *>(object));
    if (className == "DesignWindow"_L1)
        return new AccessibleWindow(static_cast<QWidget *>(object));
    if (className == "DesignButton"_L1)
        return new AccessibleButton(static_cast<DesignButton *>(object));
    // Orca speaks a notification, by role and name, when it shows, wherever the focus is.
    if (className == "Announcement"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(designInterface);
}

Announcement::Announcement(QWidget *window) : QWidget(window)
{
    setObjectName(u"Announcement"_s);
    resize(0, 0);
}

// Hidden and shown again, so that the message arrives as a notification that shows: a reader hears it even though
// nothing moved the focus. Hiding tells readers it went, which they pass over.
void Announcement::announce(const QString &message)
{
    hide();
    setAccessibleName(message);
    show();
}
