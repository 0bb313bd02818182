// tad-sim and "tadtool query" as a technician runs them: the simulator
// prints its device, the query reads the level through the program's link
// code; exit codes and messages for a mute unit, wrong calls and ports
// named with control characters.

#include "baupfad.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"

#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class TestWerkzeuge : public QObject {
    Q_OBJECT

    struct Lauf {
        int ende;
        QString out, err;
    };

    static Lauf tadtool(const QStringList &args, const QString &programmOrdner = {})
    {
        QProcess p;
        if (!programmOrdner.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner);
            p.setProcessEnvironment(env);
        }
        p.start(tad::test::bauPfad(TADTOOL), args);
        p.waitForFinished(20000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Starts tad-sim and returns its device path.
    static QString simStarten(QProcess &sim, const QStringList &args)
    {
        sim.start(tad::test::bauPfad(TADSIM), args);
        if (!sim.waitForReadyRead(10000))
            return {};
        return QString::fromUtf8(sim.readLine()).trimmed();
    }

    // How the query is told the device.
    enum Aufruf { Port, ComIni, ComProgramm };

private slots:
    void abfrage_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<int>("aufruf");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("out");
        QTest::newRow("level 6 on --port") << QStringList{"--firmware", "6"} << int(Port) << 0 << "6\n";
        QTest::newRow("level 2 via --com and --ini") << QStringList{"--firmware", "2"} << int(ComIni) << 0 << "2\n";
        QTest::newRow("level 4 via --com and the program's own settings file")
            << QStringList{"--firmware", "4"} << int(ComProgramm) << 0 << "4\n";
        QTest::newRow("mute unit") << QStringList{"--stumm"} << int(Port) << 1 << "";
        QTest::newRow("G with line feed") << QStringList{"--zeilenvorschub"} << int(ComIni) << 1 << "";
        // A level the program does not support is no answer to go by.
        QTest::newRow("level 9") << QStringList{"--firmware", "9"} << int(Port) << 1 << "";
    }
    void abfrage()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(int, aufruf);
        QFETCH(int, ende);
        QFETCH(QString, out);
        QProcess sim;
        const QString pfad = simStarten(sim, simArgs);
        QVERIFY(pfad.startsWith(QLatin1String("/dev/")));
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(QStringLiteral("tad-remote.ini"));
        QVERIFY(tad::portGeraetSetzen(ini, 3, pfad));

        const Lauf l = aufruf == Port     ? tadtool({"query", "--port", pfad})
                       : aufruf == ComIni ? tadtool({"query", "--com", "3", "--ini", ini})
                                          : tadtool({"query", "--com", "3"}, ordner.path());
        sim.kill();
        sim.waitForFinished();
        QCOMPARE(l.ende, ende);
        QCOMPARE(l.out, out);
        if (ende != 0)
            QVERIFY(l.err.contains(tad::LadeText(tad::text::KeineGueltigenDaten[0])));
    }

    // A peer that answers "V" with a stream of digits: no level 255.
    void ziffernstromStattStufe()
    {
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QByteArray name(ptsname(master));
        // Kept open so the line is not dropped between the tool's opens.
        const int slave = ::open(name.constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        termios t{};
        QVERIFY(tcgetattr(slave, &t) == 0);
        cfmakeraw(&t);
        QVERIFY(tcsetattr(slave, TCSANOW, &t) == 0);
        QSocketNotifier n(master, QSocketNotifier::Read);
        connect(&n, &QSocketNotifier::activated, this, [master] {
            char c;
            while (::read(master, &c, 1) == 1) {
                const QByteArray antwort = c == 'P' ? QByteArray("G") : c == 'V' ? QByteArray(40, '7') : QByteArray();
                [[maybe_unused]] const ssize_t w = ::write(master, antwort.constData(), size_t(antwort.size()));
            }
        });
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        QProcess p;
        p.start(tad::test::bauPfad(TADTOOL), {"query", "--port", QString::fromLatin1(name)});
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 20000);
        ::close(slave);
        ::close(master);
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(tad::LadeText(tad::text::KeineGueltigenDaten[0])));
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("ende");
        QTest::newRow("neither port nor com") << QStringList{"query"} << 2;
        QTest::newRow("both") << QStringList{"query", "--port", "/dev/null", "--com", "1"} << 2;
        QTest::newRow("COM 7") << QStringList{"query", "--com", "7"} << 2;
        QTest::newRow("missing device") << QStringList{"query", "--port", "/nicht/da"} << 1;
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(int, ende);
        const Lauf l = tadtool(args);
        QCOMPARE(l.ende, ende);
        QVERIFY(l.out.isEmpty());
        QVERIFY(!l.err.isEmpty());
    }

    // A device, a COM number or a settings file named with control
    // characters reaches the message escaped, as file names do; a link
    // that points to itself is a device that is not there.
    void anschlussInMeldungen_data()
    {
        QTest::addColumn<QStringList>("args");   // %1: a folder of the test
        QTest::addColumn<QString>("meldung");
        const QString fehlt = QStringLiteral(": \"") + tad::LadeText(tad::text::PortFehlt) + QLatin1Char('"');
        QTest::newRow("--port with an escape sequence and a line feed")
            << QStringList{"query", "--port", "%1/tty\x1b[31mUSB\n0"} << "%1/tty\\x1b[31mUSB\\n0" + fehlt;
        QTest::newRow("--com with an escape sequence")
            << QStringList{"query", "--com", "\x1b[2J"}
            << tad::LadeText(tad::text::UngueltigeSchnittstelle) + "\\x1b[2J";
        QTest::newRow("--ini with a terminal title sequence")
            << QStringList{"query", "--com", "1", "--ini", "%1/a\x1b]0;x\x07.ini"}
            << tad::LadeText(tad::text::EinstellungsdateiFehlt).arg("%1/a\\x1b]0;x\\x07.ini");
        QTest::newRow("a link that points to itself") << QStringList{"query", "--port", "%1/schleife"} << "%1/schleife" + fehlt;
    }
    void anschlussInMeldungen()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        QVERIFY(QFile::link(ordner.filePath(QStringLiteral("schleife")), ordner.filePath(QStringLiteral("schleife"))));
        for (QString &a : args)
            a.replace(QLatin1String("%1"), ordner.path());
        const Lauf l = tadtool(args);
        QVERIFY(l.ende != 0);
        QVERIFY2(l.err.contains(meldung.replace(QLatin1String("%1"), ordner.path())), qPrintable(l.err));
        QVERIFY2(std::none_of(l.err.begin(), l.err.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\n'; }),
                 qPrintable(l.err));
    }

    // A device entry with a NUL in the settings file: refused naming its
    // key, without a word from Qt; the device before the NUL, where the
    // entry would be cut, gets nothing.
    void eintragMitNul()
    {
        QProcess sim;
        const QString pfad = simStarten(sim, {"--protokoll"});
        QVERIFY(pfad.startsWith(QLatin1String("/dev/")));
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(QStringLiteral("tad-remote.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Ports]\nCOM1=" + pfad.toUtf8() + QByteArray("\0/x\n", 4));
        f.close();
        const Lauf l = tadtool({"query", "--com", "1", "--ini", ini});
        QCOMPARE(l.ende, 1);
        QCOMPARE(
            l.err,
            tad::LadeText(tad::text::GeraeteintragFehlerhaft).arg(QStringLiteral("COM1"), QStringLiteral("Ports"), ini)
                + QLatin1Char('\n'));
        // The next query is the first thing the unit hears.
        QCOMPARE(tadtool({"query", "--port", pfad}).ende, 0);
        QByteArray empfangen;
        QTRY_VERIFY((empfangen += sim.readAllStandardError()).size() >= 3);
        QCOMPARE(empfangen.left(3), QByteArray("PEV"));
        sim.kill();
        sim.waitForFinished();
    }

    // A settings file to look the COM option up in that is not there is an
    // error naming it, not the default device.
    void einstellungsdateiFehlt_data()
    {
        QTest::addColumn<bool>("mitIni");
        QTest::newRow("--ini") << true;
        QTest::newRow("the program's own settings file") << false;
    }
    void einstellungsdateiFehlt()
    {
        QFETCH(bool, mitIni);
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(mitIni ? QStringLiteral("vertippt.ini") : QStringLiteral("tad-remote.ini"));
        const Lauf l = mitIni ? tadtool({"query", "--com", "1", "--ini", ini}) : tadtool({"query", "--com", "1"}, ordner.path());
        QCOMPARE(l.ende, 1);
        QCOMPARE(l.err, tad::LadeText(tad::text::EinstellungsdateiFehlt).arg(ini) + QLatin1Char('\n'));
        QVERIFY(!QFile::exists(ini));
    }

    // tad-sim --com N enters its device into the program settings, and the
    // program's own query then finds the simulated unit on COM N.
    void simTraegtSichEin_data()
    {
        QTest::addColumn<bool>("mitIni");
        QTest::newRow("--ini") << true;
        QTest::newRow("the program's own settings file") << false;
    }
    void simTraegtSichEin()
    {
        QFETCH(bool, mitIni);
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(QStringLiteral("tad-remote.ini"));
        QProcess sim;
        if (!mitIni) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), ordner.path());
            sim.setProcessEnvironment(env);
        }
        QStringList args{"--firmware", "5", "--com", "2"};
        if (mitIni)
            args << "--ini" << ini;
        const QString pfad = simStarten(sim, args);
        QVERIFY(pfad.startsWith(QLatin1String("/dev/")));
        // Entered before the path is printed.
        QCOMPARE(tad::portGeraet(ini, 2), pfad);
        QString meldung;
        QTRY_VERIFY2((meldung += QString::fromUtf8(sim.readAllStandardError()))
                         .contains(tad::LadeText(tad::text::SimEingetragen).arg(2).arg(pfad, ini)),
                     qPrintable(meldung));
        const Lauf l = tadtool({"query", "--com", "2", "--ini", ini});
        sim.kill();
        sim.waitForFinished();
        QCOMPARE(l.out, QStringLiteral("5\n"));
    }

    // The simulator's own help is German and from the string table; a bad
    // value is a wrong call.
    void simAufruf()
    {
        QProcess sim;
        sim.start(tad::test::bauPfad(TADSIM), {"--help"});
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(QString::fromUtf8(sim.readAllStandardOutput()).startsWith(tad::LadeText(tad::text::HilfeSim[0])));
        sim.start(tad::test::bauPfad(TADSIM), {"--firmware", "x"});
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(QString::fromUtf8(sim.readAllStandardError()).startsWith(tad::LadeText(tad::text::UngueltigerWert)));
        // A settings file without its COM option, a state file without a
        // distant unit: nothing to write into.
        for (const QStringList &falsch : {QStringList{"--com", "5"}, QStringList{"--ini", "/tmp/x.ini"},
                                          QStringList{"--zustand", "fern.json"}}) {
            sim.start(tad::test::bauPfad(TADSIM), falsch);
            QVERIFY(sim.waitForFinished(10000));
            QCOMPARE(sim.exitCode(), 2);
        }
        // A code of other digits than 0-9 is none a unit can have.
        sim.start(tad::test::bauPfad(TADSIM), {"--code", QStringLiteral("\u0664\u0667\u0662\u0669")});
        const bool beendet = sim.waitForFinished(10000);
        if (!beendet)
            sim.kill();
        QVERIFY(beendet);
        QCOMPARE(sim.exitCode(), 2);
    }

    // What tad-sim writes (the distant unit's state, the program settings'
    // port) never replaces a settings file, whatever its name: a wrong call,
    // the file as it was.
    void simSchreibtNieUeberEinstellungsdatei_data()
    {
        QTest::addColumn<QStringList>("args");   // $E = a settings file, $J = one named .json
        QTest::newRow("state onto a settings file") << QStringList{"--fern", "7", "--zustand", "$E"};
        QTest::newRow("state onto a settings file named .json") << QStringList{"--fern", "7", "--zustand", "$J"};
        QTest::newRow("program settings onto a settings file") << QStringList{"--com", "1", "--ini", "$E"};
        QTest::newRow("program settings onto one named .ini") << QStringList{"--com", "1", "--ini", "$J"};
    }
    void simSchreibtNieUeberEinstellungsdatei()
    {
        QFETCH(QStringList, args);
        QTemporaryDir ordner;
        const QString einstellungen = ordner.filePath(QStringLiteral("kunde.dat"));
        const QString json = ordner.filePath(QStringLiteral("kunde.json"));
        QCOMPARE(tadtool({"new", einstellungen}).ende, 0);
        QVERIFY(QFile::copy(einstellungen, json));
        QFile f(einstellungen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray vorher = f.readAll();
        f.close();
        for (QString &a : args)
            a.replace(QLatin1String("$E"), einstellungen).replace(QLatin1String("$J"), json);
        QProcess sim;
        sim.start(tad::test::bauPfad(TADSIM), args);
        const bool beendet = sim.waitForFinished(10000);
        if (!beendet)
            sim.kill();
        QVERIFY(beendet);
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(!QString::fromUtf8(sim.readAllStandardError()).isEmpty());
        for (const QString &datei : {einstellungen, json}) {
            QFile g(datei);
            QVERIFY(g.open(QIODevice::ReadOnly));
            QCOMPARE(g.readAll(), vorher);
        }
    }
};

QTEST_GUILESS_MAIN(TestWerkzeuge)
#include "test_werkzeuge.moc"
