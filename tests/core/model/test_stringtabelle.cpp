/*
 * Checks the numbered text table: entries kept character for character, the language offset, what
 * a missing number does, the parser, the joining of runs and the formatting of numbers. Lookups
 * depend on the offset in zustand(), which the whole process shares, so the tests that compare
 * German texts need it at 0. A missing number can end the process, so that case runs in a child
 * program and is judged by its exit status and output. The parser gets a small table of its own;
 * the other lookups use the program's table, so editing one of the entries quoted here means
 * editing the expectation too.
 */
#include "baupfad.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QtTest>

using namespace tad;

class TestStringtabelle : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and data row, even when a comparison failed and left the test early, so
    // a changed offset cannot reach the next one.
    void cleanup() { zustand().spracheSetzen(0); }
    void entriesKeepBlanksAndQuotes_data();
    void entriesKeepBlanksAndQuotes();
    void lookupAddsLanguageOffset();
    void missingEntryIsAFault_data();
    void missingEntryIsAFault();
    void parserFormat();
    void joiningRuns();
    void numberText();
};

void TestStringtabelle::entriesKeepBlanksAndQuotes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("10") << 10 << QStringLiteral("&Fertig");
    QTest::newRow("600") << 600 << QStringLiteral("keine Datei geladen");
    QTest::newRow("1023 leading blank") << 1023 << QStringLiteral(" Ruf");
    // The blanks carry meaning when a run is joined: " " adds nothing there, while " ." stands for
    // a line end (see joiningRuns). Trimming entries would break both.
    QTest::newRow("1962 empty slot") << 1962 << QStringLiteral(" ");
    QTest::newRow("1963 empty line") << 1963 << QStringLiteral(" .");
    QTest::newRow("1990 trailing blank") << 1990 << QStringLiteral("im PC gespeicherter Firmwarestand: ");
    QTest::newRow("2132 inner quotes")
        << 2132 << QStringLiteral("       Drücken Sie jetzt die \"Fertig\" - Schaltfläche in diesem Fenster.");
    QTest::newRow("2280 inner quotes, ends in blank")
        << 2280
        << QStringLiteral("Der Controllerchip Ihres TAD enthält einen Softwarefehler. Bitte Rufen Sie unsere "
                          "Servicerufnummer an. Sie finden die Nummer im Menü \"Hilfe->Info\". Der TAD meldet "
                          "zwei Firmwareversionen: ");
    QTest::newRow("3030") << 3030 << QStringLiteral(" verursachte folgenden Fehler:");
    QTest::newRow("8003") << 8003 << QStringLiteral(" - Die Verbindung vom PC zum TAD");
    QTest::newRow("8050") << 8050 << QStringLiteral("Kunde");
    QTest::newRow("9056") << 9056 << QStringLiteral("kein Text");
    QTest::newRow("9207 four leading blanks")
        << 9207 << QStringLiteral("    - wenden Sie sich bitte an Ihren Händler,");
}

void TestStringtabelle::entriesKeepBlanksAndQuotes()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(LadeText(n), text);
}

void TestStringtabelle::lookupAddsLanguageOffset()
{
    zustand().spracheSetzen(10000); // no entries there: every text is empty
    QVERIFY(LadeText(text::Fertig).isEmpty());
    zustand().spracheSetzen(-10);   // entry 10 looked up as 20 - 10
    QCOMPARE(LadeText(text::Abbruch), QStringLiteral("&Fertig"));
}

// A number the table does not hold ends a test at once, naming it; the
// program shows an empty text and warns. Only the German table counts: at
// another language's offset (none exists) the entry is empty, no fault.
void TestStringtabelle::missingEntryIsAFault_data()
{
    QTest::addColumn<QStringList>("nachschlagen");
    QTest::addColumn<bool>("streng");
    QTest::addColumn<QByteArray>("ausgabe"); // empty: ended, naming the first missing number
    QTest::addColumn<QByteArray>("fehlt");
    QTest::newRow("entries") << QStringList{"10", "1023"} << true << QByteArray("&Fertig\n Ruf\n") << QByteArray();
    // The expected text is joined in this process, so the row shows that the child agrees with it,
    // not what the wording is.
    QTest::newRow("whole run") << QStringList{"1961-1969"} << true << (TexteVerbinden(1961, 1969) + "\n").toUtf8()
                               << QByteArray();
    // The child prints "&Fertig" before it reaches 9999, but that output is not compared: an empty
    // ausgabe selects the branch that expects a crash.
    QTest::newRow("missing entry") << QStringList{"10", "9999"} << true << QByteArray() << QByteArray("9999");
    QTest::newRow("below the table") << QStringList{"1"} << true << QByteArray() << QByteArray("1");
    // 1003 exists, so 1004 is the first gap the run meets and the number the message must name.
    QTest::newRow("hole in a run") << QStringList{"1003-1011"} << true << QByteArray() << QByteArray("1004");
    QTest::newRow("program: empty, warned") << QStringList{"9999", "20"} << false << QByteArray("\n&Abbruch\n")
                                            << QByteArray("9999");
}

void TestStringtabelle::missingEntryIsAFault()
{
    QFETCH(QStringList, nachschlagen);
    QFETCH(bool, streng);
    QFETCH(QByteArray, ausgabe);
    QFETCH(QByteArray, fehlt);
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The child inherits this environment, so the variable has to be removed as well as set;
    // otherwise a strict test run would also end the row that expects a warning.
    if (streng)
        umgebung.insert(QStringLiteral("TAD_TEXTE_STRENG"), QStringLiteral("1"));
    else
        umgebung.remove(QStringLiteral("TAD_TEXTE_STRENG"));
    p.setProcessEnvironment(umgebung);
    p.start(test::bauPfad(TEXTNACHSCHLAGEN), nachschlagen);
    QVERIFY(p.waitForFinished());
    const QByteArray fehler = p.readAllStandardError();
    const QByteArray meldung = "string table: no entry " + fehlt;
    if (ausgabe.isEmpty()) {
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        // The line end closes the number: without it, the message for 1 would also match one for
        // 10.
        QVERIFY2(fehler.contains(meldung + '\n'), fehler.constData());
    } else {
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), ausgabe);
        // With fehlt empty, meldung is just the fixed beginning of the message, so a complaint
        // about any number fails the row.
        QCOMPARE(fehler.contains(meldung), !fehlt.isEmpty());
    }
}

void TestStringtabelle::parserFormat()
{
    // The text runs from the first quote to the last, so inner quotes need no escaping and a
    // carriage return after the last one is dropped. Lines without a tab, a number or both quotes
    // are skipped, which leaves entries 5 and 6.
    const Stringtabelle t = Stringtabelle::ausText(QStringLiteral(
        "# comment\r\n"
        "\n"
        "5\t\" a \"b\" \"\r\n"
        "6\t\"\"\n"
        "7 \"no tab\"\n"
        "x\t\"not a number\"\n"
        "8\tno quotes\n"
        "9\t\"only one\n"));
    QCOMPARE(t.text(5), QStringLiteral(" a \"b\" "));
    // An empty entry still counts as present; text() alone could not tell it from a missing one.
    QVERIFY(t.enthaelt(6));
    QCOMPARE(t.text(6), QString());
    QCOMPARE(t.groesse(), 2);
}

void TestStringtabelle::joiningRuns()
{
    // 1961..1969: text, " ", " .", " .", text, " .", " .", text, " ."
    const QString plain = TexteVerbinden(1961, 1969);
    // 1962 adds nothing, 1963 and 1964 give the first two line ends, 1966 and 1967 the next two,
    // 1969 the last.
    QCOMPARE(plain, LadeText(1961) + "\n\n" + LadeText(1965) + "\n\n" + LadeText(1968) + "\n");
    // 9202..9210 line by line: every text gets its own line end.
    QCOMPARE(TexteZeilenweise(9202, 9204), LadeText(9202) + "\n\n\n");
    QCOMPARE(TexteZeilenweise(9205, 9205), LadeText(9205) + "\n");
    // A run whose end lies before its start is empty, not an error.
    QVERIFY(TexteVerbinden(10, 9).isEmpty());
}

void TestStringtabelle::numberText()
{
    // Numbers from zero up get a blank where a negative one has its minus sign.
    QCOMPARE(zahlText(20), QStringLiteral(" 20"));
    QCOMPARE(zahlText(0), QStringLiteral(" 0"));
    QCOMPARE(zahlText(-3), QStringLiteral("-3"));
}

QTEST_GUILESS_MAIN(TestStringtabelle)
#include "test_stringtabelle.moc"
