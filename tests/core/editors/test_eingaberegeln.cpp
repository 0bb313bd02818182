#include "core/editors/eingaberegeln.h"
#include "core/editors/zeichenfilter.h"

#include <QtTest>

using namespace tad;

class TestEingaberegeln : public QObject {
    Q_OBJECT
private slots:
    void message_data();
    void message();
    void code_data();
    void code();
};

namespace {

// bestand: the box's text; eingabe: typed or pasted at its end; bleibt:
// what of it is let in.
void spalten()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("bleibt");
}

void pruefen(const ZeichenRegel &regel)
{
    QFETCH(QString, bestand);
    QFETCH(QString, eingabe);
    QFETCH(QString, bleibt);
    QCOMPARE(gefiltert(bestand, bestand + eingabe, regel), bestand + bleibt);
}

// Fifteen characters that count, 5 + 5 + 4 + 1, and two blanks that do not.
const QString fuenfzehn = QStringLiteral("12345 67890 1234*");

} // namespace

void TestEingaberegeln::message_data()
{
    spalten();
    QTest::newRow("digit") << QString() << "7" << "7";
    QTest::newRow("star and blank") << "1" << " *" << " *";
    QTest::newRow("hash") << "1" << "#" << "";
    QTest::newRow("letter and DTMF A") << "1" << "aA" << "";
    QTest::newRow("16th digit") << fuenfzehn << "5" << "";
    QTest::newRow("16th star") << fuenfzehn << "*" << "";
    QTest::newRow("blank after 15") << fuenfzehn << " " << " ";
    // 9 becomes the 15th character, # is refused, 8 would be the 16th, the blank passes and 7 is
    // again too many.
    QTest::newRow("pasted: only what fits") << "12345678901234" << "9#8 7" << "9 ";
    // The field holds 30 characters: a blank beyond them would push a digit
    // out of what is stored.
    QTest::newRow("31st character") << QString(29, QLatin1Char(' ')) + "1" << " " << "";
}

void TestEingaberegeln::message() { pruefen(nachrichtZeichen); }

void TestEingaberegeln::code_data()
{
    spalten();
    QTest::newRow("digits") << "12" << "34" << "34";
    QTest::newRow("fifth digit") << "1234" << "5" << "";
    QTest::newRow("letter") << "1" << "x" << "";
    QTest::newRow("star") << "1" << "*" << "";
    QTest::newRow("blank") << "1" << " " << "";
    QTest::newRow("pasted code with letters") << QString() << "12ab345" << "1234";
    QTest::newRow("Arabic-Indic digit") << "1" << QStringLiteral("\u0662") << "";
    QTest::newRow("pasted fullwidth and ASCII digits") << QString() << QStringLiteral("4\uff17" "72\uff19" "9") << "4729";
}

void TestEingaberegeln::code() { pruefen(codeZeichen); }

QTEST_APPLESS_MAIN(TestEingaberegeln)
#include "test_eingaberegeln.moc"
