// scripts/sanitize-ctest.sh on a ctest folder of stand-in entries, each
// printing what a sanitized test prints and ending as it ends: a finding or
// a failed test fails the run, a test that passed and was then ended by the
// sanitizer runtime's own error is listed apart and does not. The entries
// run under the real ctest, so its result file is what the script reads.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The clean run that other entries build on: its Totals line reports 0 failed. The QWARN line
// carries markup characters and closing tags on purpose to the test: output text must not be taken
// for the structure of the result file.
const char *const kQtTestBestanden = R"(********* Start testing of TestX *********
PASS   : TestX::initTestCase()
QWARN  : TestX::drucken() <&> "quoted" </system-out> </testcase>
PASS   : TestX::drucken()
PASS   : TestX::cleanupTestCase()
Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 1306ms
********* Finished testing of TestX *********
)";

// This text names LeakSanitizer just as a real leak does, but has neither an "ERROR:" line nor a
// SUMMARY, so the tool's name alone cannot mark a finding.
const char *const kLaufzeitAbbruch = R"(Tracer caught signal 11: addr=0x35a8 pc=0x7f5ffdae80f0 sp=0x7f5ff69ffd10
==14872==LeakSanitizer has encountered a fatal error.
==14872==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==14872==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)
Received signal 6 (SIGABRT)
)";

// The SUMMARY says AddressSanitizer although this is a leak, and the table expects "Speicherleck"
// for it. The "detected memory leaks" line is what sets it apart from kSpeicherfehler.
const char *const kLeck = R"(
=================================================================
==19827==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 16 byte(s) in 1 object(s) allocated from:
    #0 0x7fa9962b89cf in __interceptor_malloc ../../../../src/libsanitizer/asan/asan_malloc_linux.cpp:69
    #1 0x55f97e78a363 in main /quelle/x.cpp:5

SUMMARY: AddressSanitizer: 16 byte(s) leaked in 1 allocation(s).
Received signal 6 (SIGABRT)
)";

const char *const kSpeicherfehler = R"(=================================================================
==19830==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000012 at pc 0x5593b7dde418
READ of size 1 at 0x602000000012 thread T0
    #0 0x5593b7dde417 in main /quelle/x.cpp:6
SUMMARY: AddressSanitizer: heap-use-after-free /quelle/x.cpp:6 in main
Received signal 6 (SIGABRT)
)";

// Unlike the other findings this has no "==pid==" header, and its entry ends with a plain exit 1,
// as an ordinary failed test does.
const char *const kUndefiniert =
    R"(x.cpp:7:50: runtime error: signed integer overflow: 2 + 2147483647 cannot be represented in type 'int'
    #0 0x561b371c5451 in main /quelle/x.cpp:7
SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior x.cpp:7:50 in
)";

const char *const kQtTestFehlschlag = R"(********* Start testing of TestX *********
PASS   : TestX::initTestCase()
FAIL!  : TestX::drucken() Compared values are not the same
PASS   : TestX::cleanupTestCase()
Totals: 2 passed, 1 failed, 0 skipped, 0 blacklisted, 20ms
********* Finished testing of TestX *********
)";

// It breaks off before any Totals line, so nothing in it says that the test passed.
const char *const kAbsturz = R"(********* Start testing of TestX *********
PASS   : TestX::initTestCase()
Received signal 11 (SIGSEGV)
)";

// The name serves as ctest name, as file name and, unescaped, as part of the -R pattern, so keep
// it to letters, digits and underscores.
struct Eintrag {
    const char *name;
    QByteArray ausgabe;
    const char *ende; // how the stand-in ends: "exit N" or "kill -ABRT $$"
};

// Filler that outgrows ctest's default record of a failed entry's output.
QByteArray langeAusgabe()
{
    QByteArray zeilen;
    // Each line has 45 to 49 bytes, which makes about 1.9 MB in all.
    for (int i = 0; i < 40000; ++i)
        zeilen += "QDEBUG : TestX::drucken() Seite " + QByteArray::number(i) + " gezeichnet\n";
    return zeilen;
}

const QList<Eintrag> &eintraege()
{
    // In abbruch_lang the filler goes in before the last PASS lines, so the Totals line and the
    // abort come after it; a record cut off after its start would lose both. "$$" is the shell's
    // own process number: the entry itself dies by the signal instead of returning a code.
    static const QList<Eintrag> liste = {
        {"gut", kQtTestBestanden, "exit 0"},
        {"uebersprungen", "", "exit 77"},
        {"abbruch", QByteArray(kQtTestBestanden) + kLaufzeitAbbruch, "kill -ABRT $$"},
        {"abbruch_lang",
         QByteArray(kQtTestBestanden).replace("PASS   : TestX::drucken()", langeAusgabe() + "PASS   : TestX::drucken()")
             + kLaufzeitAbbruch,
         "kill -ABRT $$"},
        {"leck", QByteArray(kQtTestBestanden) + kLeck, "kill -ABRT $$"},
        {"leck_und_abbruch", QByteArray(kQtTestBestanden) + kLeck + kLaufzeitAbbruch, "kill -ABRT $$"},
        {"speicherfehler", kSpeicherfehler, "kill -ABRT $$"},
        {"undefiniert", kUndefiniert, "exit 1"},
        {"abbruch_nach_fehlschlag", QByteArray(kQtTestFehlschlag) + kLaufzeitAbbruch, "kill -ABRT $$"},
        {"abbruch_ohne_qttest", kLaufzeitAbbruch, "kill -ABRT $$"},
        {"absturz", kAbsturz, "kill -SEGV $$"},
        {"fehlschlag", kQtTestFehlschlag, "exit 1"},
    };
    return liste;
}

} // namespace

// initTestCase writes one ctest folder, and each row of auswertung then runs the script in it on a
// selection of entries. The folder is shared, so files left by one row are still there for the
// next.
class TestSanitizeCtest : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    // scripts/ of the same checkout as tests/data.
    static QString skript()
    {
        // With TAD_TESTDATEN=/x/tests/data this gives /x/scripts/sanitize-ctest.sh.
        return QDir::cleanPath(qEnvironmentVariable("TAD_TESTDATEN")
                               + QStringLiteral("/../../scripts/sanitize-ctest.sh"));
    }

    // A CMake bracket argument: quotes, semicolons and "$$" inside reach the shell unchanged,
    // without escaping or expansion. The content must not itself contain "]==]".
    static QByteArray klammer(const QByteArray &s) { return "[==[" + s + "]==]"; }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        // Checked up front, so that a wrong path is shown as such and not as a puzzling exit code
        // of bash in every row.
        QVERIFY2(QFileInfo(skript()).isFile(), qPrintable(skript()));
        QByteArray tests;
        // The output goes through a file and cat, which keeps its size and its quotes out of the
        // command line. The path stands in single quotes there, so it must not contain one.
        for (const Eintrag &e : eintraege()) {
            const QString datei = ordner.filePath(QString::fromLatin1(e.name) + QStringLiteral(".txt"));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(e.ausgabe);
            f.close();
            tests += "add_test(" + klammer(e.name) + " /bin/sh -c " + klammer("cat '" + datei.toUtf8() + "'; " + e.ende)
                     + ")\n";
        }
        // Makes exit code 77 count as skipped instead of failed. It has to follow the add_test of
        // that entry, as CMake sets properties on tests already defined.
        tests += "set_tests_properties(uebersprungen PROPERTIES SKIP_RETURN_CODE 77)\n";
        // This entry has no Eintrag because it never prints: its program does not exist, so ctest
        // cannot start it.
        tests += "add_test(fehlt /nicht/vorhanden)\n";
        // ctest reads this file straight from its working folder, so no CMake configure step is
        // needed.
        QFile f(ordner.filePath(QStringLiteral("CTestTestfile.cmake")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tests);
    }

    void auswertung_data()
    {
        QTest::addColumn<QString>("auswahl");
        // The exit code expected of the script, not the ending of an entry as in Eintrag.
        QTest::addColumn<int>("ende");
        QTest::addColumn<QStringList>("zeilen");
        const QString abbruch = QStringLiteral(
            "== Bestanden, dann Abbruch der Sanitizer-Laufzeit bei der Lecksuche (kein Befund, Lecks ungeprüft): ");
        const auto summe = [](int befund, int fehlschlag, int abbrueche) {
            return QStringLiteral("== Sanitizer: %1 mit Befund, %2 fehlgeschlagen, %3 bestanden und von der "
                                  "Sanitizer-Laufzeit abgebrochen")
                .arg(befund)
                .arg(fehlschlag)
                .arg(abbrueche);
        };
        // An empty list means no "== " line at all, not even the summary. As the first row it
        // finds no list file from an earlier one; moved down, it would also depend on the script
        // removing that file.
        QTest::newRow("alles bestanden") << "gut|uebersprungen" << 0 << QStringList{};
        QTest::newRow("nur Abbrüche") << "gut|uebersprungen|abbruch|abbruch_lang" << 0
                                      << QStringList{abbruch + "abbruch", abbruch + "abbruch_lang", summe(0, 0, 2)};
        // The lines are grouped by kind, not by definition: abbruch is defined before leck but is
        // expected after it.
        QTest::newRow("Leck") << "leck|abbruch" << 1
                              << QStringList{"== Befund (Speicherleck): leck", abbruch + "abbruch", summe(1, 0, 1)};
        // An entry counts once and the finding wins: 1, 0, 0 and not 1, 0, 1.
        QTest::newRow("Leck vor dem Abbruch")
            << "leck_und_abbruch" << 1 << QStringList{"== Befund (Speicherleck): leck_und_abbruch", summe(1, 0, 0)};
        QTest::newRow("Speicherfehler") << "speicherfehler" << 1
                                        << QStringList{"== Befund (Speicherfehler): speicherfehler", summe(1, 0, 0)};
        QTest::newRow("undefiniertes Verhalten")
            << "undefiniert" << 1 << QStringList{"== Befund (undefiniertes Verhalten): undefiniert", summe(1, 0, 0)};
        QTest::newRow("Abbruch nach fehlgeschlagener Funktion")
            << "abbruch_nach_fehlschlag" << 1
            << QStringList{"== Fehlgeschlagen: abbruch_nach_fehlschlag", summe(0, 1, 0)};
        QTest::newRow("Abbruch ohne QtTest")
            << "abbruch_ohne_qttest" << 1 << QStringList{"== Fehlgeschlagen: abbruch_ohne_qttest", summe(0, 1, 0)};
        QTest::newRow("Absturz und Fehlschlag")
            << "absturz|fehlschlag|abbruch" << 1
            << QStringList{"== Fehlgeschlagen: absturz", "== Fehlgeschlagen: fehlschlag", abbruch + "abbruch",
                           summe(0, 2, 1)};
        // An entry that could not start has its own line but counts among the failed ones, hence
        // 0, 1, 1.
        QTest::newRow("nicht gelaufen") << "fehlt|abbruch" << 1
                                        << QStringList{"== Nicht gelaufen (Unable to find executable): fehlt",
                                                       abbruch + "abbruch", summe(0, 1, 1)};
    }

    void auswertung()
    {
        QFETCH(QString, auswahl);
        QFETCH(int, ende);
        QFETCH(QStringList, zeilen);
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        // The anchors make the pattern match whole names: without them "abbruch" would also select
        // abbruch_lang and leck_und_abbruch.
        p.start(QStringLiteral("bash"), {skript(), QStringLiteral("-R"), QStringLiteral("^(%1)$").arg(auswahl)});
        QVERIFY(p.waitForFinished(60000));
        const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
        QStringList gelistet;
        // The space in "== " matters: sanitizer lines such as "==14872==LeakSanitizer" also begin
        // with two equals signs and must not be collected.
        for (const QString &zeile : ausgabe.split(QLatin1Char('\n')))
            if (zeile.startsWith(QStringLiteral("== ")))
                gelistet << zeile;
        // Printed before the comparison because a failing QCOMPARE leaves the function at once.
        if (gelistet != zeilen)
            qWarning().noquote() << ausgabe << p.readAllStandardError();
        QCOMPARE(gelistet, zeilen);
        // Comes before the exit code, which means nothing if the script crashed.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), ende);
        // What .ci/run names again at its end.
        QFile liste(ordner.filePath(QStringLiteral("sanitize-auswertung.txt")));
        if (zeilen.isEmpty()) {
            QVERIFY(!liste.exists());
        } else {
            QVERIFY(liste.open(QIODevice::ReadOnly));
            // The file must hold the same lines as the standard output, in the same order, each
            // ended by a newline.
            QCOMPARE(QString::fromUtf8(liste.readAll()), zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        }
    }
};

QTEST_GUILESS_MAIN(TestSanitizeCtest)
#include "test_sanitizectest.moc"
