// Element rows for data-driven tests, named so that a failure says which element it is about.
#include "support/element_rows.h"

#include "data/element_table.h"
#include "data/superscript.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

QString qs(std::u16string_view text)
{
    return QStringView(text).toString();
}

QString storedText(int atomicNumber, int f)
{
    return qs(field(element(atomicNumber), f));
}

QString shownText(int atomicNumber, int f)
{
    return qs(superscript::toUnicodeSuperscripts(field(element(atomicNumber), f)));
}

bool isUndiscovered(int atomicNumber)
{
    return atomicNumber == 115 || atomicNumber == 117;
}

QByteArray elementTag(int atomicNumber)
{
    // The number stands in for a title without a symbol too, so that a broken title still gives its row a name.
    static const QRegularExpression symbol(u"\\(([A-Z][a-z]*)\\) *$"_s);
    const QRegularExpressionMatch m = symbol.match(qs(element(atomicNumber).WindowTitle));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray::number(atomicNumber);
}

void addElementRows()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= ElementCount; ++n)
        QTest::newRow(elementTag(n).constData()) << n;
}

void addElementButtonRows()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= ElementCount; ++n)
        QTest::addRow("Command%d", n) << n;
}
