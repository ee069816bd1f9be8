// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's warnings about a peer's late message on an object that has gone (a text-input leave for a destroyed surface, a
// screen reader's question about a closed control) are dropped; every other message, of those categories or any
// other, reaches the handler that was there before.
#include "common/platform_messages.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three categories: the text-input one, its parent Wayland category, and the screen-reader
// bridge's.
Q_LOGGING_CATEGORY(textInput, "qt.qpa.wayland.textinput")
Q_LOGGING_CATEGORY(waylandClient, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(atspi, "qt.accessibility.atspi")

QStringList passedOn;

// Keeps only the text, so a check can tell whether the message passed through unchanged.
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    passedOn.append(message);
}

// As Qt 6.8's Wayland client words it, with the surfaces it was given and holds.
constexpr auto LeaveForDestroyed =
    "void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) Got "
    "leave event for surface 0x0 focused surface 0x55d0c3a1b2c0";
// Swaps the two surface values of the line above, so only the surface the leave names differs.
constexpr auto LeaveForLive = "void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_leave(wl_surface*) Got "
                              "leave event for surface 0x55d0c3a1b2c0 focused surface 0x0";

} // namespace

class TestPlatformMessages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: capture must be installed first so that it is the earlier handler
        // that dropPlatformNoise passes messages on to.
        qInstallMessageHandler(capture);
        dropPlatformNoise();
    }

    void passedOnOrNot_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        const QString leaveForDestroyed = QString::fromUtf8(LeaveForDestroyed);
        const QString goneObject = u"Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483862\""_s;
        QTest::newRow("leave for a destroyed surface") << true << u"textinput"_s << leaveForDestroyed << true;
        QTest::newRow("leave for a live surface") << true << u"textinput"_s << QString::fromUtf8(LeaveForLive) << false;
        QTest::newRow("another warning of text input")
            << true << u"textinput"_s << u"... 7 Surface is not enabled yet"_s << false;
        QTest::newRow("a reader asks about a gone object") << true << u"atspi"_s << goneObject << true;
        QTest::newRow("a reader asks for an event Qt does not send")
            << true << u"atspi"_s << u"Subscription string not handled: \"Window:Destroy:\""_s << true;
        QTest::newRow("another warning of the reader's bridge")
            << true << u"atspi"_s << u"Received text event for invalid interface."_s << false;
        // The same words under the parent category, or at info level, must pass; a message is
        // dropped only when its words, category and warning level all match.
        QTest::newRow("the same words from another category") << true << u"wayland"_s << leaveForDestroyed << false;
        QTest::newRow("a gone object from another category") << true << u"wayland"_s << goneObject << false;
        QTest::newRow("the same words, not a warning") << false << u"textinput"_s << leaveForDestroyed << false;
        QTest::newRow("a gone object, not a warning") << false << u"atspi"_s << goneObject << false;
    }

    void passedOnOrNot()
    {
        QFETCH(bool, warning);
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        // Turns on every level for these categories so that the info rows reach the handlers at
        // all. The test then measures dropping, not category filtering.
        QLoggingCategory::setFilterRules(u"qt.qpa.wayland*=true\nqt.accessibility.atspi=true"_s);
        // passedOn is global and outlives a row, so each row starts it empty.
        passedOn.clear();
        const QLoggingCategory &from = category == u"textinput"_s ? textInput()
                                       : category == u"atspi"_s   ? atspi()
                                                                  : waylandClient();
        if (warning)
            qCWarning(from).noquote() << message;
        else
            qCInfo(from).noquote() << message;
        // A passed-on message must arrive exactly once and word for word, as noquote adds no
        // quotes.
        QCOMPARE(passedOn, dropped ? QStringList() : QStringList{message});
    }
};

QTEST_GUILESS_MAIN(TestPlatformMessages)
#include "tst_platform_messages.moc"
