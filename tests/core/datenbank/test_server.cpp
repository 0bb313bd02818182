// The register on a firm's PostgreSQL server: TLS by the host, the login
// (password from the password file or given for the run; a wrong one, a
// host that does not answer: a message, soon), a schema newer than the
// program's, the firm's set-up script and its role that may add to the
// journal but not delete from it, the server stopped in the middle of a
// write and during a transfer (the entry waits on the machine and is
// stored once after the restart), the last copy of the register shown
// while the server is away, and two technicians on one installation.

#include "baupfad.h"
#include "lastfreieuhr.h"
#include "registerdaten.h"
#include "testserver.h"
#include "uebertragungsdaten.h"
#include "core/datenbank/abgleich.h"
#include "core/datenbank/geoeffnet.h"
#include "core/datenbank/journal.h"
#include "core/datenbank/schema.h"
#include "simulator/ptysimulator.h"
#include "core/model/dateibefehle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/model/werkscode.h"
#include "core/register/anlagencache.h"
#include "core/register/registerlauf.h"
#include "core/register/verlauf.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {

Uebertragung uebertragung(const QString &datei)
{
    Uebertragung u;
    u.vorgang = Vorgang::Programmieren;
    u.erledigt = true;
    u.stufe = 7;
    u.datei = datei;
    u.bezeichnung = QStringLiteral("Weber");
    return u;
}

int zahl(Datenbank &db, const QString &sql)
{
    QSqlQuery q = db.abfrage();
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QStringList zeilen(const QByteArray &ausgabe)
{
    QStringList out;
    for (const QByteArray &z : ausgabe.split('\n'))
        if (!z.isEmpty())
            out << QString::fromLatin1(z);
    return out;
}

} // namespace

class TestServer : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    QString pfad(const QString &name) const { return ordner->filePath(name); }

    // The firm's set-up on a server: the script of docs/, passwords for
    // the owner and a technician, and the tables made by the program as
    // the owner. Returns the technician's location.
    Datenbankort firmaEinrichten(const EigenerServer &server)
    {
        const Serveradresse a = server.adresse();
        const QString skript = QDir(qEnvironmentVariable("TAD_TESTDATEN")).filePath(QStringLiteral("../../docs/register-server.sql"));
        QProcess psql;
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("PGPASSWORD"), a.passwort);
        psql.setProcessEnvironment(u);
        psql.start(QDir(qEnvironmentVariable("TAD_TEST_POSTGRES_BIN")).filePath(QStringLiteral("psql")),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                    QStringLiteral("-f"), skript,
                    QStringLiteral("host=%1 port=%2 user=%3 dbname=postgres").arg(a.host).arg(a.port).arg(a.benutzer)});
        if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
            qFatal("psql: %s", psql.readAllStandardError().constData());
        if (!alsVerwalter(a, QStringLiteral("postgres"),
                          QStringLiteral("ALTER ROLE tad_eigner PASSWORD 'eigner-pw'; "
                                         "CREATE ROLE k_weber LOGIN PASSWORD 'weber-pw' IN ROLE tad_techniker")))
            qFatal("roles");
        Datenbankort eigner = serverOrt(a.host, a.port, QStringLiteral("tad"), QStringLiteral("tad_eigner"));
        serverPasswortSetzen(eigner, QStringLiteral("eigner-pw"));
        {
            Datenbank db(eigner);
            if (!db.bereit())
                qFatal("owner: %s", qPrintable(db.meldung()));
        }
        Datenbankort weber = serverOrt(a.host, a.port, QStringLiteral("tad"), QStringLiteral("k_weber"));
        serverPasswortSetzen(weber, QStringLiteral("weber-pw"));
        return weber;
    }

private slots:
    void initTestCase()
    {
        if (!testServer())
            QSKIP("TAD_TEST_POSTGRES names no server: run the tests through scripts/test.sh");
    }
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // This machine's own database (the queue, the copy) stays below it.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        qunsetenv("PGPASSFILE");
    }
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    // TLS is required to every host but this machine, and a path from the
    // settings cannot add options of its own to the connection.
    void tlsNachHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("lokal");
        for (const char *h : {"", "localhost", "LOCALHOST", "/run/postgresql", "127.0.0.1", "127.1.2.3", "::1", "[::1]",
                              "::ffff:127.0.0.1"})
            QTest::newRow(*h ? h : "socket") << QString::fromLatin1(h) << true;
        for (const char *h : {"server.firma.de", "10.0.0.5", "192.168.1.20", "localhost.firma.de", "127.0.0.1.firma.de",
                              "::2", "fe80::1"})
            QTest::newRow(h) << QString::fromLatin1(h) << false;
    }
    void tlsNachHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, lokal);
        QCOMPARE(lokalerHost(host), lokal);
        Datenbankort o = serverOrt(host, 5432, QStringLiteral("tad"), QStringLiteral("k_weber"),
                                   QStringLiteral("/etc/x' sslmode='disable"));
        QCOMPARE(o.tls, lokal ? QStringLiteral("prefer") : QStringLiteral("verify-full"));
        const QString optionen = verbindungsOptionen(o);
        int tlsOptionen = 0;
        for (const QString &teil : optionen.split(QLatin1Char(';')))
            tlsOptionen += teil.startsWith(QLatin1String("sslmode="));
        QCOMPARE(tlsOptionen, 1);
        QVERIFY2(optionen.contains(QStringLiteral("sslmode='%1'").arg(o.tls)), qPrintable(optionen));
        QVERIFY2(optionen.contains(QStringLiteral("sslrootcert='/etc/x\\' sslmode=\\'disable'")), qPrintable(optionen));
    }

    // A server that offers no TLS where it is required: refused with the reason.
    void tlsVerlangt()
    {
        Datenbankort o = leereServerDatenbank();
        o.tls = QStringLiteral("require");
        Datenbank db(o);
        QCOMPARE(db.status(), DatenbankStatus::Anmeldung);
        QVERIFY2(db.meldung().contains(o.anzeige()) && db.meldung().contains(QLatin1String("SSL")), qPrintable(db.meldung()));
    }

    // The schema made on the server as on SQLite; a newer one refused,
    // with nothing written there; what waits here stays waiting.
    void neuererStand()
    {
        const Datenbankort o = leereServerDatenbank();
        {
            Datenbank db(o);
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
            QCOMPARE(zahl(db, QStringLiteral("SELECT stand FROM tad_schema")), schemaStand());
            QVERIFY(db.ausfuehren(QStringLiteral("UPDATE tad_schema SET stand = %1").arg(schemaStand() + 1)));
        }
        Datenbank db(o);
        QCOMPARE(db.status(), DatenbankStatus::NeuererStand);
        QVERIFY(db.meldung().contains(o.anzeige()));
        QVERIFY(db.meldung().contains(QString::number(schemaStand() + 1)));
        QVERIFY(journalEintragen(uebertragung(pfad(QStringLiteral("a.dat"))), o).isEmpty());
        const Sendeergebnis e = warteschlangeSenden(o);
        QCOMPARE(e.status, DatenbankStatus::NeuererStand);
        QCOMPARE(e.wartend, 1);
        QVERIFY(alsVerwalter(*testServer(), o.name, QStringLiteral("SELECT 1/(1 - COUNT(*)) FROM journal")));
    }

    // The password: from the user's password file or given for the run;
    // none or a wrong one is a refused login, said soon.
    void anmeldung_data()
    {
        QTest::addColumn<QString>("imSpeicher");
        QTest::addColumn<QString>("inDerDatei");
        QTest::addColumn<bool>("angemeldet");
        QTest::newRow("from the password file") << "" << "richtig" << true;
        QTest::newRow("given for the run") << "richtig" << "" << true;
        QTest::newRow("given for the run, before the file's") << "richtig" << "falsch" << true;
        QTest::newRow("none") << "" << "" << false;
        QTest::newRow("wrong in the file") << "" << "falsch" << false;
        QTest::newRow("wrong for the run") << "falsch" << "" << false;
    }
    void anmeldung()
    {
        QFETCH(QString, imSpeicher);
        QFETCH(QString, inDerDatei);
        QFETCH(bool, angemeldet);
        const Datenbankort verwalter = leereServerDatenbank();
        const QString rolle = rolleMitPasswort(verwalter.name, QStringLiteral("richtig"));
        QVERIFY(!rolle.isEmpty());
        const Datenbankort o = serverOrt(verwalter.host, verwalter.port, verwalter.name, rolle);
        if (!imSpeicher.isEmpty())
            serverPasswortSetzen(o, imSpeicher);
        serverEinstellungen(ordner->path(), o, inDerDatei);
        if (inDerDatei.isEmpty())
            QFile::resize(pfad(QStringLiteral("pgpass")), 0);
        qputenv("PGPASSFILE", QFile::encodeName(pfad(QStringLiteral("pgpass"))));
        QElapsedTimer uhr;
        uhr.start();
        Datenbank db(o);
        QVERIFY(uhr.elapsed() < 15000);
        QCOMPARE(db.bereit(), angemeldet);
        if (!angemeldet) {
            QCOMPARE(db.status(), DatenbankStatus::Anmeldung);
            QVERIFY2(db.meldung().contains(o.anzeige()), qPrintable(db.meldung()));
            QVERIFY(!db.meldung().contains(QLatin1String("richtig")));
        }
    }

    // A host that does not answer: a message within a few seconds; the next
    // caller is told at once, until the one that sends tries again.
    void nichtErreichbar_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("nobody at the port") << "127.0.0.1" << freierPort();
        QTest::newRow("an address that leads nowhere") << "192.0.2.1" << 5432;
    }
    void nichtErreichbar()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        const Datenbankort o = serverOrt(host, port, QStringLiteral("tad"), QStringLiteral("k_weber"));
        QElapsedTimer uhr;
        uhr.start();
        {
            Datenbank db(o, Anlauf::Erneut);
            QCOMPARE(db.status(), DatenbankStatus::NichtZuOeffnen);
            QVERIFY2(db.meldung().contains(o.anzeige()), qPrintable(db.meldung()));
        }
        QVERIFY2(uhr.elapsed() < 10000, qPrintable(QString::number(uhr.elapsed())));
        // No second try to connect (it would take the connect timeout of
        // some seconds), measured without the time a loaded machine keeps
        // this thread from a core.
        LastfreieUhr sofort;
        sofort.start();
        Datenbank wieder(o);
        QCOMPARE(wieder.status(), DatenbankStatus::NichtZuOeffnen);
        QVERIFY2(sofort.elapsed() < 2000, qPrintable(QString::number(sofort.elapsed())));
        // A transfer's entry waits here.
        QVERIFY(journalEintragen(uebertragung(pfad(QStringLiteral("a.dat"))), o).isEmpty());
        QCOMPARE(abgleich().stand().wartend, 1);
        QVERIFY(!abgleich().stand().erreichbar);
        QCOMPARE(abgleichText(abgleich().stand()), LadeText(text::RegisterWartetEiner));
    }

    // The firm's script: the technician's role adds to the journal and
    // keeps the register, but changes and deletes no entry and no table.
    void rolleOhneLoeschrecht()
    {
        EigenerServer server;
        QVERIFY(server.bereit() && server.starten());
        const Datenbankort weber = firmaEinrichten(server);
        Datenbank db(weber);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        QVERIFY(eintragSpeichern(db, journaleintrag(uebertragung(pfad(QStringLiteral("a.dat"))))));
        bool ok = false;
        QCOMPARE(journalDerAnlage(db, pfad(QStringLiteral("a.dat")), QString(), &ok).size(), 1);
        QVERIFY(ok);
        for (const char *sql : {"DELETE FROM journal", "UPDATE journal SET erledigt = 0", "DROP TABLE journal",
                                "UPDATE tad_schema SET stand = 1", "CREATE TABLE fremd (x INTEGER)"}) {
            QVERIFY2(!db.ausfuehren(QString::fromLatin1(sql)), sql);
            QCOMPARE(db.status(), DatenbankStatus::KeinRecht);
            QVERIFY2(db.meldung().contains(weber.anzeige()), qPrintable(db.meldung()));
        }
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM journal")), 1);
        // The register's index and who has what open are the technician's to keep.
        Anlage a;
        a.pfad = pfad(QStringLiteral("a.dat"));
        QVERIFY2(cacheSchreiben(db, {a}, QStringLiteral("s"), {}), qPrintable(db.meldung()));
        QVERIFY(cacheSchreiben(db, {a}, QStringLiteral("s2"), {a.pfad}));
        QVERIFY(oeffnungMelden(db, a.pfad, QStringLiteral("sitzung")));
        QVERIFY(oeffnungBeenden(db, QStringLiteral("sitzung")));

        // The register and the history as the program reads them, as the technician.
        const QString anlagen = pfad(QStringLiteral("anlagen"));
        QDir().mkpath(anlagen);
        zustand().datenErsetzen(anlagenDaten(QStringLiteral("KdBezeichnung=Weber")));
        const QString datei = QDir(anlagen).filePath(QStringLiteral("weber.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(datei, &fehler));
        QVERIFY(journalEintragen(uebertragung(datei), weber).isEmpty());
        QCOMPARE(abgleich().stand().wartend, 0);
        Registerlauf lauf({{anlagen}, {QStringLiteral("4729"), 0}, weber});
        QList<Anlage> zeilen;
        QCOMPARE(lauf.laufen([&](const QList<Anlage> &z, int) { zeilen << z; }), QString());
        QCOMPARE(zeilen.size(), 1);
        QVERIFY(zeilen.at(0).letzte);
        QCOMPARE(zeilen.at(0).letzte->techniker, technikerName());
        const Verlauf v = verlaufLesen(datei, weber);
        QVERIFY2(v.meldung.isEmpty(), qPrintable(v.meldung));
        QVERIFY(!v.ausKopie);
        QCOMPARE(v.eintraege.size(), 2);   // the file and its transfer
    }

    // The server stopped in the middle of a program's writing: it goes on,
    // its entries wait on its machine and reach the server after the
    // restart, each once.
    void serverHaeltMittenImSchreiben()
    {
        EigenerServer server;
        QVERIFY(server.bereit() && server.starten());
        const Datenbankort o = alsVerwalterOrt(server.adresse(), QStringLiteral("postgres"));
        const QString rechner = pfad(QStringLiteral("rechner"));
        QDir().mkpath(rechner);
        serverEinstellungen(rechner, o, server.adresse().passwort);
        QProcess p;
        p.setProcessEnvironment(programmUmgebung(rechner));
        p.start(bauPfad(JOURNALSCHREIBER), {QStringLiteral("-"), QStringLiteral("1000"), QStringLiteral("s")});
        QByteArray ausgabe;
        while (ausgabe.count('\n') < 100) {
            QVERIFY(p.waitForReadyRead(60000));
            ausgabe += p.readAllStandardOutput();
        }
        server.stoppen();
        QVERIFY(p.waitForFinished(240000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        ausgabe += p.readAllStandardOutput();
        const QStringList ids = zeilen(ausgabe);
        QCOMPARE(ids.size(), 1000);
        QVERIFY(server.starten());
        qputenv("TAD_PROGRAMMORDNER", rechner.toLocal8Bit());
        const Sendeergebnis e = warteschlangeSenden(o);
        QVERIFY2(e.status == DatenbankStatus::Ok, qPrintable(e.meldung));
        QCOMPARE(e.wartend, 0);
        QVERIFY(e.gesendet > 0);
        // Sent again, nothing is stored twice.
        QCOMPARE(warteschlangeSenden(o).gesendet, 0);
        Datenbank db(o);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM journal")), 1000);
        QSqlQuery q = db.abfrage();
        QVERIFY(q.exec(QStringLiteral("SELECT id FROM journal")));
        QSet<QString> da;
        while (q.next())
            da.insert(q.value(0).toString());
        QCOMPARE(da, QSet<QString>(ids.begin(), ids.end()));
    }

    // A transfer while the server is away: it succeeds, its entry waits,
    // and the next tadtool call that reaches the server sends it, once.
    // Two programs write a thousand entries each meanwhile; none is lost.
    void uebertragungOhneServer()
    {
        EigenerServer server;
        QVERIFY(server.bereit() && server.starten());
        const Datenbankort o = alsVerwalterOrt(server.adresse(), QStringLiteral("postgres"));
        {
            Datenbank db(o);
            QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        }
        QProcess schreiber[2];
        for (int i = 0; i < 2; ++i) {
            const QString rechner = pfad(QStringLiteral("rechner%1").arg(i));
            QDir().mkpath(rechner);
            serverEinstellungen(rechner, o, server.adresse().passwort);
            schreiber[i].setProcessEnvironment(programmUmgebung(rechner));
            schreiber[i].start(bauPfad(JOURNALSCHREIBER), {QStringLiteral("-"), QStringLiteral("1000"), QString::number(i)});
        }
        const QString laptop = pfad(QStringLiteral("laptop"));
        QDir().mkpath(laptop);
        serverEinstellungen(laptop, o, server.adresse().passwort);
        qputenv("TAD_PROGRAMMORDNER", laptop.toLocal8Bit());
        ProgrammzustandStartwerte();
        DatenStandard();
        TADDaten d = Daten;
        setzen(d, uebertragungsAenderungen(7) + QStringLiteral("; KdBezeichnung=Weber"));
        zustand().datenErsetzen(d);
        const QString anlage = pfad(QStringLiteral("anlage.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(anlage, &fehler));
        const auto tadtool = [&](const QStringList &args, const QByteArray &eingabe) {
            PtySimulator sim(Simulator(7, QStringLiteral("1234")));
            QString f;
            if (!sim.starten(&f))
                qFatal("%s", qPrintable(f));
            QProcess t;
            t.setProcessEnvironment(programmUmgebung(laptop));
            QStringList a = args;
            a.replaceInStrings(QStringLiteral("$PORT"), sim.pfad());
            t.start(bauPfad(TADTOOL), a);
            t.write(eingabe);
            t.closeWriteChannel();
            if (!QTest::qWaitFor([&] { return t.state() == QProcess::NotRunning; }, 120000))
                qFatal("tadtool did not finish");
            return std::pair{t.exitCode(), QString::fromUtf8(t.readAllStandardError())};
        };
        const auto programmieren = [&] {
            return tadtool({QStringLiteral("program"), anlage, QStringLiteral("--port"), QStringLiteral("$PORT")}, "1234\n");
        };
        const auto [vorher, vorherFehler] = programmieren();
        QVERIFY2(vorher == 0 && !vorherFehler.contains(LadeText(text::UebertragungEingereiht)), qPrintable(vorherFehler));
        server.stoppen();
        const auto [ende, err] = programmieren();
        QVERIFY2(ende == 0, qPrintable(err));
        QVERIFY2(err.contains(LadeText(text::UebertragungEingereiht)), qPrintable(err));
        {
            Datenbank lokal(lokaleDatenbank());
            bool ok = false;
            QCOMPARE(anzahlWartend(lokal, &ok), 1);
        }
        QVERIFY(server.starten());
        const auto [nachher, nachherFehler] =
            tadtool({QStringLiteral("verlauf"), anlage}, {});
        QVERIFY2(nachher == 0 && !nachherFehler.contains(LadeText(text::VerlaufAusKopie)), qPrintable(nachherFehler));
        tadtool({QStringLiteral("verlauf"), anlage}, {});
        for (QProcess &p : schreiber) {
            // The waits above ran the event loop: a writer may be done already.
            QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(240000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        }
        for (int i = 0; i < 2; ++i) {
            qputenv("TAD_PROGRAMMORDNER", pfad(QStringLiteral("rechner%1").arg(i)).toLocal8Bit());
            QCOMPARE(warteschlangeSenden(o).status, DatenbankStatus::Ok);
        }
        Datenbank db(o);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM journal WHERE programm = 'tadtool'")), 2);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM journal")), 2002);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(DISTINCT id) FROM journal")), 2002);
    }

    // While the server is away the register shows the last copy on this
    // machine, marked, with the folder it could not read; the history
    // what this machine knows, its own waiting entries too.
    void letzteKopie()
    {
        EigenerServer server;
        QVERIFY(server.bereit() && server.starten());
        const Datenbankort o = alsVerwalterOrt(server.adresse(), QStringLiteral("postgres"));
        const QString anlagen = pfad(QStringLiteral("anlagen"));
        QDir().mkpath(anlagen);
        TADDaten d = anlagenDaten(QStringLiteral("KdBezeichnung=Weber"));
        zustand().datenErsetzen(d);
        const QString datei = QDir(anlagen).filePath(QStringLiteral("weber.dat"));
        QString fehler;
        QVERIFY(DateiSpeichern(datei, &fehler));
        Uebertragung u = uebertragung(datei);
        QVERIFY(journalEintragen(u, o).isEmpty());
        QCOMPARE(abgleich().stand().wartend, 0);
        const auto lesen = [&](Registerlauf &lauf) {
            QList<Anlage> out;
            lauf.laufen([&](const QList<Anlage> &z, int) { out << z; });
            return out;
        };
        Registerlauf online({{anlagen}, {QStringLiteral("4729"), 0}, o});
        QCOMPARE(lesen(online).size(), 1);
        QVERIFY(!online.ausKopie());
        // A transfer that another machine sent since reaches the copy with
        // the next listing.
        u.vorgang = Vorgang::Pruefen;
        {
            Datenbank db(o);
            Journaleintrag e = journaleintrag(u);
            e.rechner = QStringLiteral("laptop-3");
            QVERIFY2(eintragSpeichern(db, e), qPrintable(db.meldung()));
        }
        Registerlauf wieder({{anlagen}, {QStringLiteral("4729"), 0}, o});
        QCOMPARE(lesen(wieder).size(), 1);
        {
            Datenbank lokal(lokaleDatenbank());
            bool ok = false;
            QCOMPARE(letzteUebertragungen(lokal, &ok).value(dateiSchluessel(datei)).u.vorgang, Vorgang::Pruefen);
            QVERIFY(ok);
        }

        server.stoppen();
        u.vorgang = Vorgang::Ruecklesen;
        QVERIFY(journalEintragen(u, o).isEmpty());
        QVERIFY(QFile::setPermissions(anlagen, QFileDevice::WriteOwner));
        Registerlauf offline({{anlagen}, {QStringLiteral("4729"), 0}, o});
        const QList<Anlage> l = lesen(offline);
        QVERIFY(QFile::setPermissions(anlagen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(offline.ausKopie());
        QVERIFY(offline.kopieVon().isValid());
        // As root the folder stays readable: then the file is read as ever.
        const Anlage *weber = nullptr;
        for (const Anlage &a : l)
            if (a.pfad == dateiSchluessel(datei))
                weber = &a;
        QVERIFY(weber);
        QCOMPARE(weber->feld(Kunde::Bezeichnung), QStringLiteral("Weber"));
        QVERIFY(weber->letzte);
        QCOMPARE(weber->letzte->u.vorgang, Vorgang::Ruecklesen);
        if (::geteuid() != 0)
            QVERIFY(weber->ausKopie);

        const Verlauf v = verlaufLesen(datei, o);
        QVERIFY(v.ausKopie);
        int uebertragungen = 0;
        for (const Verlaufseintrag &e : v.eintraege)
            uebertragungen += e.art == Verlaufsart::Uebertragung;
        QCOMPARE(uebertragungen, 3);
    }

    // Who else has an installation open, since when; a heartbeat that
    // stopped long ago is a program that is gone.
    void zweiTechnikerEineAnlage()
    {
        const Datenbankort o = leereServerDatenbank();
        Datenbank db(o);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        const QString datei = pfad(QStringLiteral("weber.dat"));
        QVERIFY(oeffnungMelden(db, datei, QStringLiteral("a")));
        bool ok = false;
        QList<Oeffnung> andere = andereOeffnungen(db, datei, QStringLiteral("b"), &ok);
        QVERIFY(ok);
        QCOMPARE(andere.size(), 1);
        QCOMPARE(andere.at(0).techniker, technikerName());
        QVERIFY(qAbs(andere.at(0).seit.msecsTo(QDateTime::currentDateTime())) < 60000);
        QVERIFY(oeffnungText(andere.at(0)).contains(technikerName()));
        QVERIFY(andereOeffnungen(db, datei, QStringLiteral("a"), &ok).isEmpty());
        QVERIFY(andereOeffnungen(db, pfad(QStringLiteral("andere.dat")), QStringLiteral("b"), &ok).isEmpty());
        QVERIFY(db.ausfuehren(QStringLiteral("UPDATE geoeffnet SET herzschlag = herzschlag - %1").arg(kGeoeffnetAblaufMs + 1000)));
        QVERIFY(andereOeffnungen(db, datei, QStringLiteral("b"), &ok).isEmpty());
        QVERIFY(oeffnungMelden(db, datei, QStringLiteral("a")));
        QCOMPARE(andereOeffnungen(db, datei, QStringLiteral("b"), &ok).size(), 1);
        QVERIFY(oeffnungBeenden(db, QStringLiteral("a")));
        QVERIFY(andereOeffnungen(db, datei, QStringLiteral("b"), &ok).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "test_server.moc"
