// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dump tool prints every row as one JSON object, keys in record order, texts exactly as stored; with --sources,
// then each field's reference, the sources, the listed differences and the estimates, as the sources header has them.
#include "data/element_sources.h"
#include "data/element_table.h"
#include "support/element_rows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The keys of a line with their values, in the order they must stand.
using Keys = QList<std::pair<QString, QJsonValue>>;

// The dump's standard output split into lines, or nothing when it fails.
QList<QByteArray> dumpLines(const QStringList &arguments, int *exitCode)
{
    QProcess dump;
    dump.start(QStringLiteral(DUMP_TABLE_PATH), arguments);
    if (!dump.waitForFinished() || dump.exitStatus() != QProcess::NormalExit)
        return {};
    *exitCode = dump.exitCode();
    QByteArray out = dump.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return out.isEmpty() ? QList<QByteArray>() : out.split('\n');
}

} // namespace

class TestDumpTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void firstLineShape();
    void sources_data();
    void sources();
    void unknownOption();

private:
    QList<QByteArray> m_lines;
    QList<QByteArray> m_withSources;
};

void TestDumpTable::initTestCase()
{
    int exitCode = -1;
    m_lines = dumpLines({}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(m_lines.size(), ElementCount);
    exitCode = -1;
    m_withSources = dumpLines({u"--sources"_s}, &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(m_withSources.mid(0, ElementCount), m_lines);
}

void TestDumpTable::rows_data()
{
    addElementRows();
}

void TestDumpTable::rows()
{
    QFETCH(int, n);
    const QByteArray &line = m_lines.at(n - 1);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.size(), FieldCount + 2);
    QCOMPARE(object.value(u"row"_s).toInt(), n);
    for (int f = 0; f <= FieldCount; ++f) {
        const QString key = QString::fromLatin1(RecordMembers[f].name);
        QCOMPARE(object.value(key).toString(), storedText(n, f));
    }
    // Keys stand in record order: "row", the title, then fields 1..21.
    qsizetype at = line.indexOf("\"row\": ");
    QCOMPARE(at, 1);
    for (int f = 0; f <= FieldCount; ++f) {
        const qsizetype next = line.indexOf("\"" + QByteArray(RecordMembers[f].name.data()) + "\": ");
        QVERIFY2(next > at, RecordMembers[f].name.data());
        at = next;
    }
}

// The exact bytes of the first row's opening, codes and Greek in UTF-8.
void TestDumpTable::firstLineShape()
{
    QVERIFY(m_lines.first().startsWith(
        u"{\"row\": 1, \"WindowTitle\": \" Υδρογόνο   (H)\", \"DiscoveryYear\": \"1776\", "_s.toUtf8()));
    QVERIFY(m_lines.first().endsWith("\"ElectronAffinity\": \" 72.8\"}"));
    // Silicon's conductivity keeps its codes U+008E U+009C as raw UTF-8.
    QVERIFY(m_lines.at(13).contains("\"ElectricalConductivity\": \" 2.5*10\xC2\x8E\xC2\x9C\""));
}

void TestDumpTable::sources_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<Keys>("keys");
    int line = ElementCount;
    for (int f = 1; f <= FieldCount; ++f) {
        const sources::FieldSource &s = sources::FieldSources[f - 1];
        QTest::addRow("field %d", f) << line++
                                     << Keys{{u"field"_s, f},
                                             {u"name"_s, qs(s.field)},
                                             {u"reference"_s, qs(s.reference)},
                                             {u"unit"_s, qs(s.unit)},
                                             {u"convention"_s, qs(s.convention)},
                                             {u"tolerance"_s, qs(s.tolerance)}};
    }
    int number = 0;
    for (const sources::Source &s : sources::Sources)
        QTest::addRow("source %s", s.key.data()) << line++
                                                 << Keys{{u"source"_s, ++number},
                                                         {u"key"_s, qs(s.key)},
                                                         {u"citation"_s, qs(s.citation)},
                                                         {u"unit"_s, qs(s.unit)}};
    number = 0;
    for (const sources::Difference &d : sources::Differences)
        QTest::addRow("difference row %d %s", d.row, d.field.data())
            << line++ << Keys{{u"difference"_s, ++number},       {u"row"_s, d.row},
                              {u"field"_s, qs(d.field)},         {u"stored"_s, qs(d.stored)},
                              {u"reference"_s, qs(d.reference)}, {u"reason"_s, qs(sources::reasonName(d.reason))},
                              {u"note"_s, qs(d.note)},           {u"follows"_s, qs(d.follows)}};
    number = 0;
    for (const sources::Estimate &e : sources::Estimates)
        QTest::addRow("estimate row %d %s", e.row, e.field.data())
            << line++
            << Keys{{u"estimate"_s, ++number}, {u"row"_s, e.row}, {u"field"_s, qs(e.field)}, {u"note"_s, qs(e.note)}};
    QTest::addRow("end") << line << Keys{};
}

// After the rows (the same as without the option), one object a line: the keys in their order, the texts as the
// sources header holds them.
void TestDumpTable::sources()
{
    QFETCH(int, line);
    QFETCH(Keys, keys);
    const QList<QByteArray> &lines = m_withSources;
    if (keys.isEmpty()) {
        QCOMPARE(lines.size(), line);
        return;
    }
    QVERIFY(line < lines.size());
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(lines[line], &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.size(), keys.size());
    qsizetype at = 0;
    for (const auto &[key, value] : keys) {
        QVERIFY2(
            object.value(key) == value,
            qPrintable(u"%1: %2"_s.arg(key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)))));
        const qsizetype next = lines[line].indexOf("\"" + key.toUtf8() + "\": ");
        QVERIFY2(next > at, qPrintable(key));
        at = next;
    }
}

// Anything but --sources is refused, and nothing is printed.
void TestDumpTable::unknownOption()
{
    int exitCode = -1;
    QVERIFY(dumpLines({u"--source"_s}, &exitCode).isEmpty());
    QCOMPARE(exitCode, 2);
}

QTEST_GUILESS_MAIN(TestDumpTable)
#include "tst_dump_table.moc"
