// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Typed in as the detail window shows them, every blank included: an independent copy to check the window against.
QString fieldCaption(int f)
{
    static const QString captions[FieldCount] = {
        u"Έτος ανακάλυψης"_s,
        u"Φυσική κατάσταση"_s,
        u"Σχετική ατομική μάζα (u)"_s,
        u"Ατομικός Αριθμός  (Ζ)"_s,
        u"Μαζικός αριθμός (A)  φυσικών σταθερών  ισοτόπων"_s,
        u"Κατανομή ηλεκτρονίων σε στοιβάδες"_s,
        u"Κατανομή ηλεκτρονίων σε υποστοιβάδες"_s,
        u"Σημείο τήξης (C)"_s,
        u"Σημείο βρασμού  (C)"_s,
        u"Πυκνότητα  (g/mL)"_s,
        u"Ατομική ακτίνα (A)"_s,
        u"Ενθαλπία εξαέρωσης (kJ/mol)"_s,
        u"Ενθαλπία Τήξης  (kJ/mol)"_s,
        u"Δυναμικό ιονισμού (1,  2, 3) (eV)"_s,
        u"Ηλεκτραρνητικότητα κατά Pauling"_s,
        u"Ειδική θερμότητα  (J/g*K)"_s,
        u"Ηλεκτρική αγωγιμότητα (1/Ω*cm)"_s,
        u" Θερμική αγωγιμότητα  (W/cm*K)"_s,
        u" Αριθμοί οξείδωσης"_s,
        u"Ομοιοπολική  ακτίνα  (A)"_s,
        u"Ηλεκτρονιοσυγγένια (kJ/mol)"_s,
    };
    return captions[f - 1];
}
