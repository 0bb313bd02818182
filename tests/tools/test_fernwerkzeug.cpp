// tadtool remote and tad-sim's distant unit as a technician runs them: the
// keys go through the simulated local unit to the distant one, whose
// settings the simulator keeps readable in its state file; what went out
// is kept as the window keeps it.

#include "baupfad.h"
#include "geraetefelder.h"
#include "prozesssignal.h"
#include "core/model/dateibefehle.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"
#include "core/remote/fernprogrammierung.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tad;

class TestFernwerkzeug : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    QProcess sim;
    QString geraet;

    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // The distant unit as the state file shows it.
    QJsonObject fernZustand() const
    {
        QFile f(pfad(QStringLiteral("fern.json")));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QByteArray simProtokoll;
    // What reached the local unit so far: the simulator's protocol without
    // its report of a programming.
    QByteArray empfangen()
    {
        simProtokoll += sim.readAllStandardError();
        QByteArray e = simProtokoll;
        return e.replace('\n' + LadeText(text::FernerTadProgrammiert).toUtf8() + '\n', QByteArray());
    }

    // Program settings and backups in the test's folder.
    QString programmOrdner() const { return pfad(QStringLiteral("programm")); }
    QStringList sicherungsDateien() const
    {
        return QDir(programmOrdner() + QStringLiteral("/backups")).entryList(QDir::Files, QDir::Name);
    }

    void tadtoolStarten(QProcess &p, const QStringList &args)
    {
        // Its journal and backups go into the test's folder, not the user's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAD_PROGRAMMORDNER"), programmOrdner());
        p.setProcessEnvironment(env);
        p.start(tad::test::bauPfad(TADTOOL), args);
        QVERIFY(p.waitForStarted());
    }

private slots:
    // A record of level 5 with a few changes in a file.
    void initTestCase()
    {
        ProgrammzustandStartwerte();
        DatenStandard();
        tad::zustand().firmwareSetzen(5);
        tad::zustand().aendern([](TADDaten &d) {
            d.Alarmdauer = 61;
            d.Rufnummer(4) = QStringLiteral("0711*2");
            d.Relais2 = 2;
            d.CodeNeu = QStringLiteral("1357");
        });
        QString fehler;
        QVERIFY2(DateiSpeichern(pfad(QStringLiteral("anlage.dat")), &fehler), qPrintable(fehler));
    }
    void init()
    {
        QDir(programmOrdner()).removeRecursively();
        QVERIFY(QDir().mkpath(programmOrdner()));
        simProtokoll.clear();
        sim.start(tad::test::bauPfad(TADSIM), {"--fern", "5", "--zustand", pfad(QStringLiteral("fern.json")),
                                          "--protokoll"});
        QVERIFY(sim.waitForReadyRead(10000));
        geraet = QString::fromUtf8(sim.readLine()).trimmed();
        QCOMPARE(fernZustand().value(QStringLiteral("Programmierungen")).toInt(), 0);
    }
    void cleanup()
    {
        sim.kill();
        sim.waitForFinished();
    }

    // With --yes: every key at the remote pace, the progress on stderr, exit
    // 0; the distant unit then holds the file's settings. The record sent
    // is kept as the window keeps it, with the new code as the one the
    // distant unit now opens with; not with --keine-sicherung.
    void programmieren_data()
    {
        QTest::addColumn<bool>("ohneSicherung");
        QTest::newRow("backup kept") << false;
        QTest::newRow("--keine-sicherung") << true;
    }
    void programmieren()
    {
        QFETCH(bool, ohneSicherung);
        QProcess p;
        QStringList args{"remote", pfad(QStringLiteral("anlage.dat")), "--port", geraet, "--yes"};
        if (ohneSicherung)
            args << QStringLiteral("--keine-sicherung");
        tadtoolStarten(p, args);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 LadeText(text::FernerTadProgrammiert) + QLatin1Char('\n'));
        const Taktauftrag soll = fernTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife);
        const QString fortschritt = QString::fromUtf8(p.readAllStandardError());
        QVERIFY(fortschritt.endsWith(LadeText(text::Fortschritt).arg(soll.text.size()).arg(soll.text.size()).arg("0 s")
                                     + '\n'));
        QVERIFY(!fortschritt.contains(QStringLiteral("1357")));

        QTRY_COMPARE_WITH_TIMEOUT(fernZustand().value(QStringLiteral("Programmierungen")).toInt(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(empfangen(), soll.text, 5000);
        // The call ends with the "E" after the keys.
        QTRY_COMPARE_WITH_TIMEOUT(fernZustand().value(QStringLiteral("Verbunden")).toBool(), false, 5000);
        const QJsonObject z = fernZustand();
        for (const Feld &f : felder())
            if (test::geraetefelder(5).contains(QLatin1String(f.name)))
                QVERIFY2(z.value(QLatin1String(f.name)) == feldWert(Daten, f), f.name);

        const QStringList gesichert = sicherungsDateien();
        if (ohneSicherung) {
            QCOMPARE(gesichert, QStringList());
            return;
        }
        QCOMPARE(gesichert.size(), 1);
        QVERIFY2(gesichert.at(0).endsWith(QStringLiteral("_gesendet.dat")), qPrintable(gesichert.at(0)));
        const QString datei = programmOrdner() + QStringLiteral("/backups/") + gesichert.at(0);
        QCOMPARE(QFile::permissions(datei) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        const LadeErgebnis sicherung = dateiLesen(datei);
        QCOMPARE(sicherung.status, LadeStatus::Ok);
        TADDaten gesichertSoll = Daten;
        gesichertSoll.CodeAlt = QStringLiteral("1357");
        gesichertSoll.FirmwareDatei = 5;
        QVERIFY(sicherung.daten == gesichertSoll);
    }

    void nichtGesendet_data()
    {
        QTest::addColumn<QByteArray>("antwort");   // typed at the question; empty: Ctrl+C there
        QTest::newRow("answered n") << QByteArray("n\n");
        QTest::newRow("no answer at all") << QByteArray();
        QTest::newRow("Ctrl+C at the question") << QByteArray("ctrl-c");
    }
    // Without a yes the port is never opened and nothing is sent.
    void nichtGesendet()
    {
        QFETCH(QByteArray, antwort);
        QProcess p;
        tadtoolStarten(p, {"remote", pfad(QStringLiteral("anlage.dat")), "--port", geraet});
        if (antwort == "ctrl-c") {
            QByteArray frage;
            QTRY_VERIFY_WITH_TIMEOUT((frage += p.readAllStandardError()).endsWith(LadeText(text::FernFrage).toUtf8()),
                                     5000);
            tad::test::signalSenden(p, SIGINT);
        } else {
            p.write(antwort);
            p.closeWriteChannel();
        }
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QTest::qWait(100);
        QCOMPARE(empfangen(), QByteArray());
        QCOMPARE(fernZustand().value(QStringLiteral("Programmierungen")).toInt(), 0);
        QCOMPARE(sicherungsDateien(), QStringList());
    }

    // Ctrl+C, SIGTERM or SIGHUP while the keys go out: the keys so far,
    // then "E"; exit 1.
    void strgC_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void strgC()
    {
        QFETCH(int, signal);
        QProcess p;
        tadtoolStarten(p, {"remote", pfad(QStringLiteral("anlage.dat")), "--port", geraet, "--yes"});
        p.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(empfangen().size() >= 8, 10000);
        tad::test::signalSenden(p, signal);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains(LadeText(text::Uebertragungsfehler).toUtf8()));
        const Taktauftrag soll = fernTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife);
        QTRY_VERIFY_WITH_TIMEOUT(empfangen().endsWith('E'), 5000);
        const QByteArray bisher = empfangen();
        QVERIFY(bisher.size() < soll.text.size());
        QCOMPARE(bisher, soll.text.left(bisher.size() - 1) + "E");
        QTRY_COMPARE_WITH_TIMEOUT(fernZustand().value(QStringLiteral("Verbunden")).toBool(), false, 5000);
        QCOMPARE(fernZustand().value(QStringLiteral("Programmierungen")).toInt(), 0);
        QCOMPARE(sicherungsDateien(), QStringList());
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("ende");
        QTest::newRow("no file") << QStringList{"remote", "--port", "/dev/null", "--yes"} << 2;
        QTest::newRow("two files") << QStringList{"remote", "a.dat", "b.dat", "--port", "/dev/null"} << 2;
        QTest::newRow("no port") << QStringList{"remote", "a.dat", "--yes"} << 2;
        QTest::newRow("unknown option") << QStringList{"remote", "a.dat", "--port", "/dev/null", "--ja"} << 2;
        QTest::newRow("file missing") << QStringList{"remote", "fehlt.dat", "--port", "/dev/null", "--yes"} << 1;
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(int, ende);
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        tadtoolStarten(p, args);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), ende);
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY(!p.readAllStandardError().isEmpty());
    }

    // A device that is not there: its open error, nothing else.
    void geraetFehlt()
    {
        QProcess p;
        tadtoolStarten(p, {"remote", pfad(QStringLiteral("anlage.dat")), "--port", pfad("kein-geraet"), "--yes"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains(pfad("kein-geraet").toUtf8() + ": \""));
    }
};

QTEST_GUILESS_MAIN(TestFernwerkzeug)
#include "test_fernwerkzeug.moc"
