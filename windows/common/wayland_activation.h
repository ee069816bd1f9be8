// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bringing a window in front on Wayland, where only the compositor stacks windows: through xdg-activation, asked in
// the name of the user's own press of a button or key, the one request that compositors which prevent focus stealing
// (GNOME's, KDE's) grant.
#pragma once

class QWindow;

// Whether the program runs as a Wayland client, through whichever of Qt's Wayland platform plugins.
bool onWayland();

// Starts watching the user's presses in the program's windows, in whose name every later request is made. Does
// nothing off Wayland; on Wayland it is called once, before the first window shows. What it holds on the compositor's
// connection goes when the application object does.
void watchPressesForActivation();

// Asks the compositor to bring `window` in front, with the keyboard, restored if it was minimized. The answer comes
// later, and a compositor that refuses it leaves the window where it is. False, and nothing asked, where the
// compositor offers no activation (or off Wayland).
bool activateOnWayland(QWindow *window);

// Whether the compositor draws the windows' frames: where Qt and the compositor agreed on that for the window shown
// first, Qt draws none around it.
bool compositorDrawsFrames();
