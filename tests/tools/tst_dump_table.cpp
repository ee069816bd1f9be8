// The dump tool prints every row as one JSON object, keys in record order, texts exactly as stored.
#include "data/element_table.h"
#include "support/element_rows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestDumpTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void firstLineShape();

private:
    QList<QByteArray> m_lines;
};

void TestDumpTable::initTestCase()
{
    QProcess dump;
    dump.start(QStringLiteral(DUMP_TABLE_PATH), {});
    QVERIFY(dump.waitForFinished());
    QCOMPARE(dump.exitStatus(), QProcess::NormalExit);
    QCOMPARE(dump.exitCode(), 0);
    QByteArray out = dump.readAllStandardOutput();
    QVERIFY(out.endsWith('\n'));
    out.chop(1);
    m_lines = out.split('\n');
    QCOMPARE(m_lines.size(), ElementCount);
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

QTEST_GUILESS_MAIN(TestDumpTable)
#include "tst_dump_table.moc"
