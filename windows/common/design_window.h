// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small top-level window built from its design: name, title, icon, font, colour and client area; closing it
// unloads it.
#pragma once

#include "common/design.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>

// Whether showing the window also gives it the keyboard focus.
enum class FocusOnShow { StaysWhereTheUserWorks, MovesToTheWindow };

// Where on the periodic table's monitor the window opens: its frame at the top-left, or centred.
enum class OpensAt { TopLeft, Centre };

struct WindowDesign {
    std::u16string_view name;
    std::u16string_view title;
    TwipRect clientArea; // only its size counts: the window is placed by `opensAt` when it loads
    DesignFont font;
    DesignColour back;
    FocusOnShow focus;
    OpensAt opensAt;
};

struct ButtonDesign;
class DesignButton;

class DesignWindow : public QWidget {
    Q_OBJECT

public:
    explicit DesignWindow(const WindowDesign &design);

    // Qt deletes a closed window only when the event loop comes round again; until then it still exists, hidden.
    // It counts as unloaded from the moment it closes, so that nothing is written into it any more.
    bool isUnloaded() const { return m_unloaded; }

    // Makes the window seen over the others: restored if the user minimized it (keeping it maximized if it was),
    // and raised; active too if its design says so. Its place and size stay as the user left them.
    void bringToFront();

    // Brought to the front and given the keyboard, whatever its design says, as the user asked from the keyboard.
    void takeKeyboard();

protected:
    // Puts the window where it opens, on the monitor the periodic table stands on now.
    void placeOnTableScreen();

    // The OK button, which unloads the window.
    DesignButton *addOkButton(const ButtonDesign &design);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FocusOnShow m_focus;
    OpensAt m_opensAt;
    bool m_unloaded = false;
    // The window that had the keyboard when this one came back from minimized, until the window manager has
    // activated this one, as it does once it has mapped it again: then the keyboard goes back there.
    QPointer<QWidget> m_handBackTo;
    QDeadlineTimer m_handBackUntil;
    // Wayland: held at its size until the compositor has first shown it.
    bool m_fixedUntilShown = false;
};

// Brings one of the program's windows in front and gives it the keyboard, restored if it was minimized, as the user
// asked from the keyboard or the menus.
void activateInFront(QWidget *window);

// The end of the run: deletes the detail and information windows still open (File › Έξοδος ends the program
// whatever is open) and the icon the windows share, so that nothing the windows made outlives the application object.
void releaseWindows();
