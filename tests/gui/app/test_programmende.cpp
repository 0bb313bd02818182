// The program ended from outside and what the register then remembers of
// it: SIGTERM, SIGHUP and Ctrl+C end the real program the way "Beenden"
// does, so its row of who has which installation open goes with it; a run
// of this machine killed outright (kill -9) leaves a row that the next run
// knows for an ended one; a run that still runs here, one of another
// machine and one of an older program are still said. Unsaved changes of
// a program ended so go into a backup, nothing is asked, and an open
// window closes as its Cancel does.

#include "baupfad.h"
#include "fakedialoge.h"
#include "prozesssignal.h"
#include "registerdaten.h"
#include "testserver.h"
#include "core/datenbank/datenbank.h"
#include "core/datenbank/programmlauf.h"
#include "core/datenbank/registerort.h"
#include "core/model/dateibefehle.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"
#include "gui/editors/editorfenster.h"

#include <QDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

class TestProgrammende : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    Datenbankort ort;   // the register of the program started and of this one
    QString datei;
    FakeDialoge fake;
    std::unique_ptr<frmMDITAD> haupt;

    // The real program with datei loaded, once its row is in the register.
    void programmStarten(QProcess &p)
    {
        QProcessEnvironment u = programmUmgebung(ordner->path());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(u);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(bauPfad(TADREMOTE), {datei});
        QVERIFY(p.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(zeilen(), 1, 60000);
    }
    int zeilen(const QString &bedingung = QStringLiteral("1 = 1"))
    {
        Datenbank db(ort);
        QSqlQuery q = db.abfrage();
        return db.bereit() && q.exec(QStringLiteral("SELECT COUNT(*) FROM geoeffnet WHERE ") + bedingung) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }
    // This program started on this machine, datei loaded: who else it says has it open.
    QStringList warnungen()
    {
        haupt = ui::programmStarten(QString(), QStringLiteral("tad-remote"));
        fake.meldungen.clear();
        if (!haupt->dateiLaden(datei))
            return {QStringLiteral("not loaded")};
        QStringList out;
        for (const Meldung &m : std::as_const(fake.meldungen))
            if (m.titel == LadeText(text::AnlageSchonGeoeffnetTitel))
                out << m.text;
        return out;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        qputenv("TAD_PROGRAMMORDNER", QFile::encodeName(ordner->path()));
        qputenv("PGPASSFILE", QFile::encodeName(ordner->filePath(QStringLiteral("pgpass"))));
        if (aufServer()) {
            const Serveradresse a = *testServer();
            ort = leereServerDatenbank();
            serverEinstellungen(ordner->path(), serverOrt(a.host, a.port, ort.name, a.benutzer), a.passwort);
        } else {
            ort = lokaleDatenbank();
        }
        {
            Datenbank db(ort);
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        }
        TADDaten d = anlagenDaten(QStringLiteral("KdBezeichnung=Weber"));
        zumSpeichernVorbereiten(d, 7);
        datei = ordner->filePath(QStringLiteral("weber.dat"));
        QString fehler;
        QVERIFY2(bytesSicherSchreiben(datei, datenZuBytes(d), &fehler), qPrintable(fehler));
        fake = FakeDialoge();
        dialogeSetzen(&fake);
    }
    void cleanup()
    {
        haupt.reset();
        dialogeSetzen(nullptr);
        qunsetenv("TAD_PROGRAMMORDNER");
        qunsetenv("PGPASSFILE");
    }

    void vonAussenBeendet_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void vonAussenBeendet()
    {
        QFETCH(int, signal);
        QProcess p;
        programmStarten(p);
        signalSenden(p, signal);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(zeilen(), 0);
        QCOMPARE(warnungen(), QStringList());
    }

    // A signal while the start-up's firmware query waits for a unit that
    // never answers, and then for an answer to its message: the program
    // ends all the same, the query's window answered as its Cancel, the
    // file never loaded.
    void vonAussenBeendetWaehrendDesStarts()
    {
        const int leitung = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(leitung >= 0);
        const auto zu = qScopeGuard([leitung] { ::close(leitung); });
        QVERIFY(::grantpt(leitung) == 0 && ::unlockpt(leitung) == 0);
        QFile ini(ordner->filePath(QStringLiteral("tad-remote.ini")));
        QVERIFY(ini.open(QIODevice::Append));
        ini.write(QByteArray("\n[Main]\nPort=1\n[Ports]\nCOM1=") + ::ptsname(leitung) + '\n');
        ini.close();
        QProcess p;
        QProcessEnvironment u = programmUmgebung(ordner->path());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(u);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(bauPfad(TADREMOTE), {datei});
        QVERIFY(p.waitForStarted());
        // The query has begun once its first character is on the line.
        QByteArray gehoert;
        QVERIFY(QTest::qWaitFor(
            [&] {
                char c;
                while (::read(leitung, &c, 1) == 1)
                    gehoert += c;
                return gehoert.contains('P');
            },
            60000));
        signalSenden(p, SIGTERM);
        const bool geendet = p.waitForFinished(60000);
        if (!geendet) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY(geendet);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(zeilen(), 0);
    }

    void kill9()
    {
        QProcess p;
        programmStarten(p);
        signalSenden(p, SIGKILL);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(zeilen(), 1);   // what it left
        QCOMPARE(warnungen(), QStringList());
        // Gone for good: only this run's own row is left.
        QCOMPARE(zeilen(), 1);
        QCOMPARE(zeilen(QStringLiteral("lauf = '%1'").arg(laufKennung())), 1);
    }

    // Two runs on this machine: the other one is said, by machine and program.
    void laufenderLaufHier()
    {
        QProcess p;
        programmStarten(p);
        const QStringList w = warnungen();
        QCOMPARE(w.size(), 1);
        QVERIFY2(w.at(0).contains(QSysInfo::machineHostName() + QStringLiteral(", tad-remote")), qPrintable(w.at(0)));
        signalSenden(p, SIGTERM);
        QVERIFY(p.waitForFinished(60000));
    }

    // Rows written by others: what is known of their run decides, else the heartbeat.
    void zeilenAnderer_data()
    {
        QTest::addColumn<QString>("lauf");
        QTest::addColumn<bool>("gesagt");
        QStringList hier = laufKennung().split(QLatin1Char('/'));
        if (hier.size() != 5)
            QSKIP("this system tells no machine, boot or process identity");
        QStringList andereMaschine = hier, frueherGestartet = hier;
        andereMaschine[0] = QStringLiteral("0123456789abcdef0123456789abcdef");
        frueherGestartet[1] = QStringLiteral("00000000-0000-0000-0000-000000000000");
        QTest::newRow("another machine") << andereMaschine.join(QLatin1Char('/')) << true;
        QTest::newRow("an older program") << QString() << true;
        QTest::newRow("this machine before its boot") << frueherGestartet.join(QLatin1Char('/')) << false;
    }
    void zeilenAnderer()
    {
        QFETCH(QString, lauf);
        QFETCH(bool, gesagt);
        {
            Datenbank db(ort);
            QSqlQuery q = db.abfrage();
            // An older program's row as it writes it: without the run.
            q.prepare(lauf.isNull()
                          ? QStringLiteral("INSERT INTO geoeffnet (sitzung, datei, techniker, rechner, programm, seit, herzschlag)"
                                           " VALUES ('andere', ?, 'K. Weber', 'laptop-3', 'tad-remote', ?, ?)")
                          : QStringLiteral("INSERT INTO geoeffnet (sitzung, datei, techniker, rechner, programm, lauf, seit,"
                                           " herzschlag) VALUES ('andere', ?, 'K. Weber', 'laptop-3', 'tad-remote', ?, ?, ?)"));
            q.addBindValue(dateiSchluessel(datei));
            if (!lauf.isNull())
                q.addBindValue(lauf);
            q.addBindValue(db.jetzt() - 60000);
            q.addBindValue(db.jetzt());
            QVERIFY(db.ausfuehren(q));
        }
        const QStringList w = warnungen();
        QCOMPARE(w.size(), gesagt ? 1 : 0);
        if (gesagt)
            QVERIFY(w.at(0).contains(QLatin1String("K. Weber")));
        QCOMPARE(zeilen(QStringLiteral("sitzung = 'andere'")), gesagt ? 1 : 0);
    }

    // Ended from outside with unsaved changes and a window open: a modal
    // window is cancelled, a settings dialog goes with the main window, the
    // program closes without a question, and the record is in the backups.
    void ungespeichertInDieSicherung_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("a modal window open") << true;
        QTest::newRow("a settings dialog open") << false;
    }
    void ungespeichertInDieSicherung()
    {
        QFETCH(bool, modal);
        QCOMPARE(warnungen(), QStringList());
        haupt->show();
        zustand().aendern([](TADDaten &d) { d.Alarmdauer = quint8(d.Alarmdauer == 3 ? 4 : 3); });
        QVERIFY(DatenGeaendert());
        const quint8 alarmdauer = Daten.Alarmdauer;
        if (modal) {
            QDialog offen(haupt.get());
            QTimer::singleShot(0, haupt.get(), [this] { haupt->vonAussenBeenden(); });
            QCOMPARE(offen.exec(), int(QDialog::Rejected));
        } else {
            haupt->mnuZeiten->trigger();
            QTRY_VERIFY(EditorFenster::offen());
            haupt->vonAussenBeenden();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!haupt->isVisible(), 10000);
        const QList<Sicherung> s = sicherungen();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).aktion, SicherungsAktion::Ungespeichert);
        QCOMPARE(s.at(0).kunde, QStringLiteral("Weber"));
        QCOMPARE(aktionsText(s.at(0).aktion), LadeText(text::NichtGespeichert));
        const std::optional<TADDaten> gesichert = sicherungsDaten(s.at(0).pfad);
        QVERIFY(gesichert);
        QCOMPARE(gesichert->Alarmdauer, alarmdauer);
        haupt.reset();
        QCOMPARE(zeilen(), 0);
    }
};

QTEST_MAIN(TestProgrammende)
#include "test_programmende.moc"
