// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells the test that loaded it which pop-ups (tooltips, menus: xdg popups) show, bottom to top, each with its place
// on the screen and its process, as JSON through one D-Bus call back to it; kde.py fills in @SERVICE@, @PATH@ and
// @TOKEN@ as for kwin_stack.js.

function rect(r) {
    return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)];
}

var found = [];
// KWin 5 lists the windows with clientList(), KWin 6 with windowList().
var clients = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var w = clients[i];
    if (w.popupWindow && !w.deleted && !w.minimized)
        found.push({frame: rect(w.frameGeometry), pid: w.pid, stackingOrder: w.stackingOrder});
}
found.sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
callDBus("@SERVICE@", "@PATH@", "org.example.PeriodicTable.Tests.KWinStack", "Report", "@TOKEN@",
        JSON.stringify(found));
