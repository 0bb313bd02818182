// The register of a firm from the main window: the status bar while the
// server cannot be reached, with the entries that wait; the password asked
// once per run when the server wants one, the waiting entries sent with
// it; and an installation that another technician has open, said with who
// and since when when it is loaded.

#include "fakedialoge.h"
#include "registerdaten.h"
#include "testserver.h"
#include "core/datenbank/abgleich.h"
#include "core/datenbank/journal.h"
#include "core/datenbank/registerort.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {

// One more attempt to send the queue, to its end, however long a loaded
// machine takes for it.
bool versuchAbwarten()
{
    QSignalSpy versucht(&abgleich(), &Abgleich::geaendert);
    abgleich().anstossen();
    return QTest::qWaitFor([&] { return !versucht.isEmpty(); }, 15000);
}

} // namespace

class TestFirmenregister : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<frmMDITAD> haupt;
    FakeDialoge fake;

    void starten()
    {
        haupt = programmStarten(QString(), QStringLiteral("tad-remote"));
        haupt->show();
    }
    void serverWaehlen(const Datenbankort &o)
    {
        ProgrammPfadeSetzen(QString(), QStringLiteral("tad-remote"));
        Registerwahl w;
        w.server = true;
        w.host = o.host;
        w.port = o.port;
        w.datenbank = o.name;
        w.benutzer = o.benutzer;
        QVERIFY(registerWahlSchreiben(w));
    }
    Uebertragung uebertragung() const
    {
        Uebertragung u;
        u.vorgang = Vorgang::Programmieren;
        u.erledigt = true;
        u.datei = ordner->filePath(QStringLiteral("weber.dat"));
        u.bezeichnung = QStringLiteral("Weber");
        return u;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        // No password file of the user's: only what a test names.
        qputenv("PGPASSFILE", QFile::encodeName(ordner->filePath(QStringLiteral("pgpass"))));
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

    // A server nobody answers for: the bar says so from the start, and
    // how many entries wait once a transfer has one.
    void statusleisteOhneServer()
    {
        serverWaehlen(serverOrt(QStringLiteral("127.0.0.1"), freierPort(), QStringLiteral("tad"), QStringLiteral("k_weber")));
        starten();
        QTRY_COMPARE_WITH_TIMEOUT(haupt->lblRegister->text(), LadeText(text::RegisterNichtErreichbar), 15000);
        QVERIFY(haupt->lblRegister->isVisibleTo(haupt.get()));
        QCOMPARE(haupt->lblRegister->accessibleName(), haupt->lblRegister->text());
        QVERIFY(journalEintragen(uebertragung()).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(haupt->lblRegister->text(), LadeText(text::RegisterWartetEiner), 15000);
        QVERIFY(journalEintragen(uebertragung()).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(haupt->lblRegister->text(), LadeText(text::RegisterWartenN).arg(2), 15000);
        QVERIFY(fake.passwortFragen.isEmpty());
    }

    // The server wants a password the password file does not have: asked
    // once per run; the right one sends what waits, a wrong one or a
    // cancel leaves it waiting and is not asked again.
    void passwortEinmalJeLauf_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("gesendet");
        QTest::newRow("right password") << "richtig" << true;
        QTest::newRow("wrong password") << "falsch" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void passwortEinmalJeLauf()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, gesendet);
        const std::optional<Serveradresse> a = testServer();
        if (!a)
            QSKIP("TAD_TEST_POSTGRES names no server: run the tests through scripts/test.sh");
        const Datenbankort verwalter = leereServerDatenbank();
        {
            Datenbank db(verwalter);
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        }
        // What sending the queue needs: the journal, with the newest entry of each file beside it.
        const QString rolle = rolleMitPasswort(verwalter.name, QStringLiteral("richtig"),
                                               QStringLiteral("GRANT SELECT, INSERT ON journal TO %1; GRANT SELECT, INSERT, UPDATE"
                                                              " ON letzte TO %1; GRANT SELECT ON tad_schema TO %1"));
        QVERIFY(!rolle.isEmpty());
        const Datenbankort o = serverOrt(a->host, a->port, verwalter.name, rolle);
        serverWaehlen(o);
        // An entry of an earlier run waits on this machine.
        {
            Datenbank lokal(lokaleDatenbank());
            QVERIFY(eintragSpeichern(lokal, journaleintrag(uebertragung()), Ablage::Warteschlange));
        }
        if (!antwort.isEmpty())
            fake.passwortAntwort = antwort;
        starten();
        QTRY_COMPARE_WITH_TIMEOUT(fake.passwortFragen.size(), 1, 15000);
        QVERIFY2(fake.passwortFragen.at(0).contains(rolle), qPrintable(fake.passwortFragen.at(0)));
        const auto aufDemServer = [&] {
            Datenbank db(verwalter);
            QSqlQuery q = db.abfrage();
            return q.exec(QStringLiteral("SELECT COUNT(*) FROM journal")) && q.next() ? q.value(0).toInt() : -1;
        };
        if (gesendet) {
            QTRY_COMPARE_WITH_TIMEOUT(aufDemServer(), 1, 15000);
            QTRY_VERIFY_WITH_TIMEOUT(haupt->lblRegister->text().isEmpty(), 15000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(haupt->lblRegister->text(), LadeText(text::RegisterWartetEiner), 15000);
            QVERIFY(versuchAbwarten());
            QCOMPARE(aufDemServer(), 0);
        }
        // However often it is tried again in this run.
        QVERIFY(versuchAbwarten());
        QCOMPARE(fake.passwortFragen.size(), 1);
    }

    // Loading an installation that another technician has open says who,
    // where and since when; this run's own row is there while it is open
    // and gone when the program ends.
    void zweiTechnikerEineAnlage()
    {
        starten();
        TADDaten d = anlagenDaten(QStringLiteral("KdBezeichnung=Weber"));
        zumSpeichernVorbereiten(d, 7);
        const QString datei = ordner->filePath(QStringLiteral("weber.dat"));
        QString fehler;
        QVERIFY(bytesSicherSchreiben(datei, datenZuBytes(d), &fehler));
        {
            Datenbank db(lokaleDatenbank());
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
            QSqlQuery q = db.abfrage();
            q.prepare(QStringLiteral("INSERT INTO geoeffnet (sitzung, datei, techniker, rechner, programm, seit, herzschlag)"
                                     " VALUES ('andere', ?, 'K. Weber', 'laptop-3', 'tad-remote', ?, ?)"));
            q.addBindValue(dateiSchluessel(datei));
            q.addBindValue(db.jetzt() - 60000);
            q.addBindValue(db.jetzt());
            QVERIFY(db.ausfuehren(q));
        }
        QVERIFY(haupt->dateiLaden(datei));
        QCOMPARE(fake.meldungen.size(), 1);
        QCOMPARE(fake.meldungen.at(0).titel, LadeText(text::AnlageSchonGeoeffnetTitel));
        QVERIFY(fake.meldungen.at(0).text.contains(QLatin1String("K. Weber")));
        QVERIFY(fake.meldungen.at(0).text.contains(QLatin1String("laptop-3")));
        QVERIFY(fake.meldungen.at(0).text.contains(LadeText(text::AnlageSchonGeoeffnetRat)));
        const auto eigene = [&] {
            Datenbank db(lokaleDatenbank());
            QSqlQuery q = db.abfrage();
            return q.exec(QStringLiteral("SELECT COUNT(*) FROM geoeffnet WHERE sitzung <> 'andere'")) && q.next()
                       ? q.value(0).toInt()
                       : -1;
        };
        QCOMPARE(eigene(), 1);
        haupt.reset();
        QCOMPARE(eigene(), 0);
    }
};

QTEST_MAIN(TestFirmenregister)
#include "test_firmenregister.moc"
