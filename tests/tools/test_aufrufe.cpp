// The command lines of tad-remote, tadtool and tad-sim as scripts and
// people use them: help and version, an unknown option named, "--" ending
// the options, and output that cannot be written.

#include "baupfad.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

// Runs the built programs as child processes and judges them by what a caller sees: exit code,
// standard output and standard error. The tests come in pairs: a _data() function fills a table
// and QtTest calls its partner once for each row; leserGehtFrueh() has a single case and no table.
class TestAufrufe : public QObject {
    Q_OBJECT

    struct Lauf {
        int ende = -1;
        // Kept apart from ende because an exit code means nothing after a crash; the callers check
        // this flag before they look at the code.
        bool abgestuerzt = false;
        QString out, err;
    };
    // A non-empty ausgabe names the file that receives the program's standard output; out then
    // stays empty. A program that does not start or runs longer than 30 seconds ends the whole
    // test run through qFatal(), since QVERIFY cannot be used in a function that returns a value.
    static Lauf starten(const QString &programm, const QStringList &args, const QString &ausgabe = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display: help and version must not need one.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // An inherited platform name such as offscreen would let a program come up without a
        // display and so hide that it needs one.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        if (!ausgabe.isEmpty())
            p.setStandardOutputFile(ausgabe);
        p.start(programm, args);
        if (!p.waitForFinished(30000))
            qFatal("%s did not finish", qPrintable(programm));
        return {p.exitCode(), p.exitStatus() != QProcess::NormalExit, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    static QString daten(const char *datei)
    {
        return qEnvironmentVariable("TAD_TESTDATEN") + QLatin1Char('/') + QLatin1String(datei);
    }

private slots:
    void aufruf_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("out");   // begins with
        QTest::addColumn<QString>("err");   // contains
        const QString remote = tad::test::bauPfad(TADREMOTE), tool = tad::test::bauPfad(TADTOOL), sim = tad::test::bauPfad(TADSIM);
        // The line feed pins the end of the version: aufruf() compares only the beginning of the
        // output, so a longer version text would pass without it.
        const QString version = QStringLiteral(" " TAD_VERSION "\n");
        for (const auto &[programm, name] : {std::pair{remote, "tad-remote"}, std::pair{tool, "tadtool"},
                                             std::pair{sim, "tad-sim"}}) {
            const QString n = QLatin1String(name);
            QTest::addRow("%s --version", name) << programm << QStringList{QStringLiteral("--version")} << 0
                                                << n + version << QString();
            // Empty expected texts match anything. What this row demands is exit code 0 and,
            // through the last check in aufruf(), some output.
            QTest::addRow("%s --help", name) << programm << QStringList{QStringLiteral("--help")} << 0
                                             << QString() << QString();
            // Exit code 2 stands for a wrong call. The two message lines must follow each other
            // directly, the second one naming the help of the same program.
            QTest::addRow("%s unknown option", name)
                << programm << QStringList{QStringLiteral("--gibtsnicht")} << 2 << QString()
                << QStringLiteral("Unbekannte Option: --gibtsnicht\nFalscher Aufruf. Hilfe: ") + n + QStringLiteral(" --help");
        }
        QTest::newRow("tad-remote help never opens a file") << remote << QStringList{QStringLiteral("--help")} << 0
                                                          << QStringLiteral("Aufruf: tad-remote") << QString();
        QTest::newRow("tad-remote two files") << remote << QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}
                                              << 2 << QString() << QStringLiteral("Falscher Aufruf");
        QTest::newRow("tadtool option of a command unknown") << tool
            << QStringList{QStringLiteral("show"), QStringLiteral("--lesbarr"), daten("tad04.dat")} << 2 << QString()
            << QStringLiteral("Unbekannte Option: --lesbarr");
        // After the two dashes --help is a file name. No file of that name is expected in the
        // working directory, so the code is 1 for a failed read, neither 0 for a printed help nor
        // 2 for a wrong call.
        QTest::newRow("tadtool -- ends the options") << tool
            << QStringList{QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("--help")} << 1 << QString()
            << QStringLiteral("--help");
        QTest::newRow("tadtool -- before a plain file") << tool
            << QStringList{QStringLiteral("show"), QStringLiteral("--"), daten("tad04.dat")} << 0
            << QStringLiteral("{") << QString();
        QTest::newRow("tad-sim value missing") << sim << QStringList{QStringLiteral("--firmware")} << 2 << QString()
                                               << QStringLiteral("Falscher Aufruf. Hilfe: tad-sim --help");
        QTest::newRow("tad-sim takes no file") << sim << QStringList{QStringLiteral("x")} << 2 << QString()
                                               << QStringLiteral("Falscher Aufruf. Hilfe: tad-sim --help");
    }
    void aufruf()
    {
        QFETCH(QString, programm);
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Lauf l = starten(programm, args);
        QVERIFY2(!l.abgestuerzt, qPrintable(l.err));
        QTEST(l.ende, "ende");
        QVERIFY2(l.out.startsWith(out), qPrintable(l.out));
        QVERIFY2(l.err.contains(err), qPrintable(l.err));
        // Covers the rows with an empty expected text, where startsWith() holds for any output.
        if (l.ende == 0)
            QVERIFY2(!l.out.isEmpty(), qPrintable(l.err));
    }

    // "-" reads standard input where a command reads a file and writes
    // standard output where it writes one.
    void standardKanaele_data()
    {
        QTest::addColumn<QStringList>("args");
        // The file connected to standard input; empty means the null device.
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QByteArray>("out");   // begins with
        const QString dat = daten("tad04.dat"), alt = daten("tad01.dat");
        QTest::newRow("show -") << QStringList{QStringLiteral("show"), QStringLiteral("-")} << dat << 0
                                << QByteArray("{\n  \"Kennung\": \"TAD04\"");
        // The input is the older tad01.dat, so the TAD04 at the start of the output shows that a
        // converted record was written and not a copy of the input.
        QTest::newRow("convert - -") << QStringList{QStringLiteral("convert"), QStringLiteral("-"), QStringLiteral("-")}
                                     << alt << 0 << QByteArray("TAD04");
        QTest::newRow("new -") << QStringList{QStringLiteral("new"), QStringLiteral("-")} << QString() << 0
                               << QByteArray("TAD04");
        QTest::newRow("diff - same file") << QStringList{QStringLiteral("diff"), QStringLiteral("-"), dat} << dat << 0
                                          << QByteArray();
        QTest::newRow("diff - other file") << QStringList{QStringLiteral("diff"), QStringLiteral("-"), alt} << dat << 1
                                           << QByteArray("Kennung: ");
        // The first dash is the settings file to read, the one after --pdf the report to write.
        QTest::newRow("report --pdf -") << QStringList{QStringLiteral("report"), QStringLiteral("-"),
                                                       QStringLiteral("--pdf"), QStringLiteral("-")}
                                        << dat << 0 << QByteArray("%PDF-");
        QTest::newRow("show - of nothing") << QStringList{QStringLiteral("show"), QStringLiteral("-")}
                                           << QStringLiteral("/dev/null") << 1 << QByteArray();
    }
    void standardKanaele()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, eingabe);
        QFETCH(QByteArray, out);
        QProcess p;
        // Has to be set before start(), because the child is created with this file as its
        // standard input. It meets the end of the input by itself, so no write channel needs
        // closing.
        p.setStandardInputFile(eingabe.isEmpty() ? QProcess::nullDevice() : eingabe);
        p.start(tad::test::bauPfad(TADTOOL), args);
        QVERIFY(p.waitForFinished(30000));
        const QByteArray err = p.readAllStandardError();
        QTEST(p.exitCode(), "ende");
        const QByteArray geschrieben = p.readAllStandardOutput();
        QVERIFY2(geschrieben.startsWith(out), err.constData());
        // With nothing expected the startsWith() above holds for any text, so a successful run is
        // compared exactly: diff of equal files must print nothing at all.
        if (out.isEmpty() && p.exitCode() == 0)
            QCOMPARE(geschrieben, QByteArray());
    }

    // Output that does not arrive is a failure with its message, never a
    // success.
    void ausgabeNichtGeschrieben_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << QStringList{QStringLiteral("show"), daten("tad04.dat")};
        QTest::newRow("block") << QStringList{QStringLiteral("block"), daten("tad04.dat")};
        // The same call gives 0 when its text arrives; here the lost output has to turn that into
        // 1.
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("convert to -") << QStringList{QStringLiteral("convert"), daten("tad01.dat"), QStringLiteral("-")};
    }
    void ausgabeNichtGeschrieben()
    {
        QFETCH(QStringList, args);
        // The Linux device /dev/full opens normally and fails writes as a full disk does, so the
        // error shows up only when the output is written or flushed.
        const Lauf l = starten(tad::test::bauPfad(TADTOOL), args, QStringLiteral("/dev/full"));
        QVERIFY(!l.abgestuerzt);
        QCOMPARE(l.ende, 1);
        QVERIFY2(l.err.contains(QStringLiteral("Die Ausgabe konnte nicht geschrieben werden: ")), qPrintable(l.err));
    }

    // A reader that takes one byte and goes (| head -c1): the tool ends
    // without a word.
    void leserGehtFrueh()
    {
        // The shell takes the first argument after the script as $0, here the tool, and the rest
        // as "$@": show and the files.
        QStringList args{QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\" | head -c1"), tad::test::bauPfad(TADTOOL),
                         QStringLiteral("show")};
        // The same file 2000 times makes far more output than a pipe holds, so the tool is still
        // writing when head has gone and must meet the closed pipe.
        for (int i = 0; i < 2000; ++i)
            args << daten("tad04.dat");
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), args);
        QVERIFY(p.waitForFinished(30000));
        // The exit status of a pipeline is that of its last command, head, so the tool's own is
        // not seen here. Its silence on standard error is what counts.
        QCOMPARE(p.readAllStandardOutput(), QByteArray("{"));
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestAufrufe)
#include "test_aufrufe.moc"
