// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells the test that loaded it which windows KWin manages, bottom to top, as JSON through one D-Bus call back to
// it. kde.py fills in where the answer goes (@SERVICE@, @PATH@) and the token of the request (@TOKEN@).
// KWin 5.27's scripts have no workspace.stackingOrder: each window carries its index in the stacking order instead.

function rect(r) {
    return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)];
}

function describe(w) {
    return {
        title: w.caption,
        // The surface Qt draws into; under a server-side frame that is the client area.
        client: rect(w.bufferGeometry),
        frame: rect(w.frameGeometry),
        active: w.active,
        minimized: w.minimized,
        transientFor: w.transientFor ? w.transientFor.caption : null,
        pid: w.pid,
        // The program's app id, as KWin matched it to a menu entry.
        desktopFileName: w.desktopFileName,
        stackingOrder: w.stackingOrder,
    };
}

var found = [];
// KWin 5 lists the windows with clientList(), KWin 6 with windowList().
var clients = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var w = clients[i];
    if (w.managed && !w.deleted && !w.popupWindow)
        found.push(describe(w));
}
found.sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
callDBus("@SERVICE@", "@PATH@", "org.example.PeriodicTable.Tests.KWinStack", "Report", "@TOKEN@",
        JSON.stringify(found));
