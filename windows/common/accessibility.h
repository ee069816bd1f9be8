// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers read from the designed labels and small windows: each label its own text, each value of the
// detail window its caption and value, superscript codes as the digits and minus they stand for; each window its title;
// and the notifications that tell them of a change away from where the user works.
#pragma once

#include <QWidget>

class DesignLabel;

// Installs the labels' and windows' accessibility interfaces; the program and its widget tests call it once, before
// any window is made.
void installAccessibility();

// The text a screen reader goes through in a label, as its text interface gives it.
QString spokenText(const DesignLabel &label);

// A message to screen readers about a change they would not otherwise hear of, as when the detail window is rewritten
// while the focus stays in the table: a notification, which shows anew with each message. It has no size, so the eye
// sees nothing of it.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget *window);

    void announce(const QString &message);
};
