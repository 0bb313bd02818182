// tadtool's transfers leave their entries in the program's journal, with
// their result, also when they failed; a journal that cannot be written is
// said on stderr and changes neither the transfer, its backup nor the exit
// code. The simulated unit answers on a pseudo-terminal in this process.

#include "baupfad.h"
#include "registerdaten.h"
#include "uebertragungsdaten.h"
#include "core/datenbank/journal.h"
#include "simulator/ptysimulator.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tad;
using namespace tad::test;

class TestTadtoolJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;

    struct Lauf {
        int ende = -1;
        QString err, out;
    };
    // tadtool with the code on stdin; the unit in this process answers
    // while it runs.
    Lauf tadtool(const QStringList &args, const QByteArray &eingabe)
    {
        QProcess p;
        p.start(bauPfad(TADTOOL), args);
        p.write(eingabe);
        p.closeWriteChannel();
        if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 120000))
            qFatal("tadtool did not finish");
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
                QString::fromUtf8(p.readAllStandardOutput())};
    }

    QString anlage()
    {
        ProgrammzustandStartwerte();
        DatenStandard();
        TADDaten d = Daten;
        setzen(d, uebertragungsAenderungen(7) + QStringLiteral("; KdBezeichnung=Weber"));
        zustand().datenErsetzen(d);
        const QString pfad = ordner->filePath(QStringLiteral("anlage.dat"));
        QString fehler;
        if (!DateiSpeichern(pfad, &fehler))
            qFatal("%s", qPrintable(fehler));
        return pfad;
    }

    QList<Journaleintrag> eintraege(const QString &datei) { return journalDer(datei, QStringLiteral("Weber")); }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // The tool and this test find the same database and backups.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
    }
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    void uebertragungen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("zusatz");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("erledigt");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("gesichert");
        QTest::newRow("program") << "program" << QStringList() << QByteArray("1234\n") << true << QString() << true;
        QTest::newRow("program --keine-sicherung")
            << "program" << QStringList{"--keine-sicherung"} << QByteArray("1234\n") << true << QString() << false;
        QTest::newRow("program: code refused")
            << "program" << QStringList() << QByteArray("9999\n") << false << LadeText(text::CodeAbgelehnt) << false;
        QTest::newRow("read") << "read" << QStringList() << QByteArray("1234\n") << true << QString() << true;
        QTest::newRow("read: code refused") << "read" << QStringList() << QByteArray("4321\n") << false
                                            << LadeText(text::EmpfangCodeAbgelehnt) << false;
    }
    void uebertragungen()
    {
        QFETCH(QString, befehl);
        QFETCH(QStringList, zusatz);
        QFETCH(QByteArray, code);
        QFETCH(bool, erledigt);
        QFETCH(QString, meldung);
        QFETCH(bool, gesichert);
        PtySimulator sim(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(sim.starten(&fehler), qPrintable(fehler));
        const QString a = anlage();
        // read names the file it writes: that is the installation's file.
        const QString datei = befehl == QLatin1String("read") ? ordner->filePath(QStringLiteral("gelesen.dat")) : a;
        const QStringList args = befehl == QLatin1String("read")
                                     ? QStringList{befehl, datei, QStringLiteral("--base"), a}
                                     : QStringList{befehl, a};
        const Lauf l = tadtool(args + QStringList{QStringLiteral("--port"), sim.pfad()} + zusatz, code);
        QCOMPARE(l.ende, erledigt ? 0 : 1);
        const QList<Journaleintrag> e = eintraege(datei);
        QCOMPARE(e.size(), 1);
        QCOMPARE(e.at(0).u.vorgang, befehl == QLatin1String("read") ? Vorgang::Ruecklesen : Vorgang::Programmieren);
        QCOMPARE(e.at(0).u.erledigt, erledigt);
        QCOMPARE(e.at(0).u.meldung, meldung);
        QCOMPARE(e.at(0).u.stufe, 7);
        QCOMPARE(e.at(0).u.datei, dateiSchluessel(datei));
        QCOMPARE(e.at(0).u.bezeichnung, QStringLiteral("Weber"));
        QCOMPARE(e.at(0).programm, QStringLiteral("tadtool"));
        QCOMPARE(e.at(0).u.sicherung.isEmpty(), !gesichert);
        if (gesichert)
            QCOMPARE(e.at(0).u.sicherung, sicherungen().first().pfad);
    }

    // What a programming leaves once the unit confirmed it: the backup holds
    // the code the unit opens with now as the current one, as after the
    // send window.
    void sicherungMitNeuemCode()
    {
        PtySimulator sim(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(sim.starten(&fehler), qPrintable(fehler));
        const QString a = anlage();
        const Lauf l = tadtool({QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()}, "1234\n");
        QCOMPARE(l.ende, 0);
        const QList<Journaleintrag> e = eintraege(a);
        QCOMPARE(e.size(), 1);
        const std::optional<TADDaten> gesichert = sicherungsDaten(e.at(0).u.sicherung);
        QVERIFY(gesichert);
        QCOMPARE(gesichert->CodeAlt.str(), QStringLiteral("4711"));
    }

    void pruefung_data()
    {
        QTest::addColumn<bool>("falsch");
        QTest::newRow("the unit holds what was sent") << false;
        QTest::newRow("the unit stored one setting wrong") << true;
    }
    // program --pruefung reads the unit back as the send window's check
    // does: the result on stdout, an entry of its own after the
    // programming's, and 0 only for a unit that holds what was sent.
    void pruefung()
    {
        QFETCH(bool, falsch);
        Stoerungen s;
        s.einFeldFalsch = falsch;
        PtySimulator sim(Simulator(7, QStringLiteral("1234"), s));
        QString fehler;
        QVERIFY2(sim.starten(&fehler), qPrintable(fehler));
        const QString a = anlage();
        const Lauf l =
            tadtool({QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad(), QStringLiteral("--pruefung")},
                    "1234\n");
        QCOMPARE(l.ende, falsch ? 1 : 0);
        const QStringList zeilen = l.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.value(0), LadeText(text::TadProgrammiert));
        QCOMPARE(zeilen.value(1), LadeText(falsch ? text::GeraetWeichtAb : text::GeraetStimmt));
        QCOMPARE(zeilen.size(), falsch ? 3 : 2);
        if (falsch)
            QVERIFY2(zeilen.at(2).startsWith(LadeText(text::BezeichnungAlarmdauer)), qPrintable(zeilen.at(2)));
        const QList<Journaleintrag> e = eintraege(a);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e.at(0).u.vorgang, Vorgang::Pruefen);
        QCOMPARE(e.at(0).u.erledigt, !falsch);
        QCOMPARE(e.at(1).u.vorgang, Vorgang::Programmieren);
        QVERIFY(e.at(1).u.erledigt);
    }

    // A signal in the middle of an exchange is a cancel, and the transfer
    // had begun: its entry says so, as a cancel in the windows does.
    void abgebrochen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QByteArray>("bei"); // what the unit has received when the signal comes ...
        QTest::addColumn<int>("danach");     // ... and so many characters more
        QTest::newRow("program, inside the keys") << "program" << QByteArray("PEVP1234*#*") << 5;
        QTest::newRow("read, in the data blocks") << "read" << QByteArray("PEVS") << 0;
        QTest::newRow("remote, inside the keys") << "remote" << QByteArray("F*#*") << 5;
    }
    void abgebrochen()
    {
        QFETCH(QString, befehl);
        QFETCH(QByteArray, bei);
        QFETCH(int, danach);
        Stoerungen s;
        // The blocks come late (the query's answers still in time), so the
        // signal finds the read waiting.
        s.langsam = befehl == QLatin1String("read") ? 400 : 0;
        PtySimulator sim(Simulator(7, QStringLiteral("1234"), s));
        sim.simulator().ferneAnschliessen(Simulator(7, QStringLiteral("4729")));
        QString fehler;
        QVERIFY2(sim.starten(&fehler), qPrintable(fehler));
        const QString a = anlage();
        const QString datei = befehl == QLatin1String("read") ? ordner->filePath(QStringLiteral("gelesen.dat")) : a;
        QStringList args{befehl, datei, QStringLiteral("--port"), sim.pfad()};
        if (befehl == QLatin1String("read"))
            args << QStringLiteral("--base") << a;
        if (befehl == QLatin1String("remote"))
            args << QStringLiteral("--yes");
        QProcess p;
        QByteArray empfangen;
        connect(&sim, &PtySimulator::empfangen, &p, [&](char c) {
            empfangen += c;
            if (empfangen.size() == bei.size() + danach)
                ::kill(pid_t(p.processId()), SIGTERM);
        });
        p.start(bauPfad(TADTOOL), args);
        p.write("1234\n");
        p.closeWriteChannel();
        QVERIFY(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(empfangen.startsWith(bei), empfangen.constData());
        QTRY_VERIFY(empfangen.endsWith('E'));
        const QList<Journaleintrag> e = eintraege(datei);
        QCOMPARE(e.size(), 1);
        QVERIFY(!e.at(0).u.erledigt);
        QCOMPARE(e.at(0).u.meldung, LadeText(text::VomBenutzerAbgebrochen));
        QVERIFY(e.at(0).u.sicherung.isEmpty());
    }

    // A device that is not there: the remote programming's failed entry
    // carries the open error as it was said.
    void fernOhneGeraet()
    {
        const QString a = anlage();
        const Lauf l = tadtool({QStringLiteral("remote"), a, QStringLiteral("--port"),
                                ordner->filePath(QStringLiteral("kein-geraet")), QStringLiteral("--yes")},
                               {});
        QCOMPARE(l.ende, 1);
        const QList<Journaleintrag> e = eintraege(a);
        QCOMPARE(e.size(), 1);
        QCOMPARE(e.at(0).u.vorgang, Vorgang::Fernprogrammieren);
        QVERIFY(!e.at(0).u.erledigt);
        QVERIFY(!e.at(0).u.meldung.isEmpty());
        QVERIFY2(l.err.contains(e.at(0).u.meldung), qPrintable(l.err));
    }

    // A journal that is no database: the programming still succeeds with
    // its backup; stderr says the entry is missing and why.
    void journalBeschaedigt()
    {
        PtySimulator sim(Simulator(7, QStringLiteral("1234")));
        QString fehler;
        QVERIFY2(sim.starten(&fehler), qPrintable(fehler));
        const QString a = anlage();
        QFile f(lokaleDatenbank().datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        const Lauf l = tadtool({QStringLiteral("program"), a, QStringLiteral("--port"), sim.pfad()}, "1234\n");
        QCOMPARE(l.ende, 0);
        QCOMPARE(sim.simulator().programmierungen(), 1);
        QCOMPARE(sicherungen().size(), 1);
        QVERIFY2(l.err.contains(LadeText(text::JournalNichtEingetragen)) && l.err.contains(lokaleDatenbank().datei),
                 qPrintable(l.err));
    }
};

QTEST_GUILESS_MAIN(TestTadtoolJournal)
#include "test_tadtool_journal.moc"
