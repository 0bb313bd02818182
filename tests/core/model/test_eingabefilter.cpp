/*
 * Checks what a text field accepts when something is typed or pasted into it. Each row gives the
 * present content and the new input, and pruefen() compares the part let through and the refusal
 * flag with the row. The same check serves two rules, one for the message and one for the code, so
 * both tables share the columns from spalten().
 */
#include "core/model/eingabefilter.h"

#include <QtTest>

using namespace tad;

class TestEingabefilter : public QObject {
    Q_OBJECT
private slots:
    void message_data();
    void message();
    void code_data();
    void code();
};

namespace {

void spalten()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<bool>("abgelehnt");
}

void pruefen(const ZeichenRegel &regel)
{
    QFETCH(QString, bestand);
    QFETCH(QString, eingabe);
    QFETCH(QString, eingefuegt);
    QFETCH(bool, abgelehnt);
    const Eingabe e = eingabeFiltern(bestand, eingabe, regel);
    QCOMPARE(e.text, eingefuegt);
    QCOMPARE(e.abgelehnt, abgelehnt);
}

// Fourteen digits and a star make 15 counted characters; the two blanks are not counted.
const QString fuenfzehn = QStringLiteral("12345 67890 1234*");

} // namespace

void TestEingabefilter::message_data()
{
    spalten();
    QTest::newRow("digit") << QString() << "7" << "7" << false;
    QTest::newRow("star and blank") << "1" << " *" << " *" << false;
    QTest::newRow("hash") << "1" << "#" << "" << true;
    QTest::newRow("letter and DTMF A") << "1" << "aA" << "" << true;
    QTest::newRow("16th digit") << fuenfzehn << "5" << "" << true;
    QTest::newRow("16th star") << fuenfzehn << "*" << "" << true;
    QTest::newRow("blank after 15") << fuenfzehn << " " << " " << false;
    // With 14 digits present the 9 is the 15th, # is no valid character, 8 would be the 16th, the
    // blank passes and 7 is again too many.
    QTest::newRow("pasted: only what fits")
        << "12345678901234" << "9#8 7" << "9 " << true;
    // The field holds 30 characters: a blank beyond them would push a digit
    // out of what is stored.
    QTest::newRow("31st character") << QString(29, QLatin1Char(' ')) + "1" << " " << "" << true;
}

void TestEingabefilter::message() { pruefen(kNachrichtRegel); }

void TestEingabefilter::code_data()
{
    spalten();
    QTest::newRow("digits") << "12" << "34" << "34" << false;
    QTest::newRow("fifth digit") << "1234" << "5" << "" << true;
    QTest::newRow("letter") << "1" << "x" << "" << true;
    QTest::newRow("star") << "1" << "*" << "" << true;
    QTest::newRow("blank") << "1" << " " << "" << true;
    // The letters are dropped without using up a place: 1, 2, 3 and 4 fill the four places and the
    // 5 is refused.
    QTest::newRow("pasted code with letters") << QString() << "12ab345" << "1234" << true;
}

void TestEingabefilter::code() { pruefen(kCodeRegel); }

QTEST_APPLESS_MAIN(TestEingabefilter)
#include "test_eingabefilter.moc"
