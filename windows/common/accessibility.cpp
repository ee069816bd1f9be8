// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility interfaces of the designed labels and small windows: static text that reads as the label shows it
// and, in the detail window, a value named by its caption; windows named by their titles; announcements as
// notifications.
#include "common/accessibility.h"

#include "common/design_label.h"
#include "data/superscript.h"

#include <QAccessibleWidget>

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

// Raised codes are read as plain digits and hyphen-minus, and a power after a number as "^" and its exponent:
// espeak-ng, Orca's voice, skips Unicode superscripts (5*10⁻¹⁸ becomes "5*10"), reads "4d10" in full and "10-18" with
// "μείον", but takes "10³" written as "103" for a hundred and three, which the silent "^" of "10^3" prevents.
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
            spoken += u'^';
        const char16_t plain = superscript::plainFor(c.unicode());
        spoken += plain == u'\u2212' ? u'-' : plain;
        raised = code;
    }
    return spoken.trimmed();
}

namespace {

// Static text, read-only, whose text is what the label shows. A value of the detail window is named by its caption
// and related to it both ways, as a screen reader expects of a labelled field.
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
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const DesignLabel *caption = captionOf(label());
        switch (t) {
        case QAccessible::Name:
            return spokenText(caption ? *caption : *label());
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

QAccessibleInterface *designInterface(const QString &className, QObject *object)
{
    if (className == "DesignLabel"_L1)
        return new AccessibleLabel(static_cast<DesignLabel *>(object));
    // The small windows are windows to a reader as they are to the window manager, named by their titles; Qt would
    // present a plain top-level widget as a filler.
    if (className == "DesignWindow"_L1)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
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
