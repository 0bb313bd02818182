// The journal: what an entry keeps, which entries belong to an
// installation, the newest of each file, and that writers in other
// processes lose nothing, also when one of them is killed mid-write.

#include "baupfad.h"
#include "testserver.h"
#include "prozesssignal.h"
#include "core/datenbank/abgleich.h"
#include "core/datenbank/journal.h"
#include "core/datenbank/schema.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace tad;
using namespace tad::test;

namespace {

Uebertragung uebertragung(Vorgang v, const QString &datei, const QString &bezeichnung)
{
    Uebertragung u;
    u.vorgang = v;
    u.erledigt = true;
    u.stufe = 6;
    u.datei = datei;
    u.bezeichnung = bezeichnung;
    return u;
}

Journaleintrag eintragUm(const Uebertragung &u, const QDateTime &zeit)
{
    Journaleintrag e = journaleintrag(u);
    e.zeit = zeit;
    return e;
}

QStringList zeilen(const QByteArray &ausgabe)
{
    QStringList out;
    // Only whole lines: a writer killed mid-line printed nothing it had not committed.
    const qsizetype ende = ausgabe.lastIndexOf('\n');
    for (const QByteArray &z : ausgabe.left(ende + 1).split('\n'))
        if (!z.isEmpty())
            out << QString::fromLatin1(z);
    return out;
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    Datenbankort ort;
    QString pfad(const char *name) const { return ordner->filePath(QString::fromLatin1(name)); }

    // A writer: on SQLite at the database file; against a server as a
    // program on a machine of its own (its own folder, settings and queue).
    void schreiberStarten(QProcess &p, int anzahl, const QString &kennung)
    {
        if (!ort.istServer()) {
            p.start(bauPfad(JOURNALSCHREIBER), {ort.datei, QString::number(anzahl), kennung});
            return;
        }
        const QString rechner = pfad("rechner-") + kennung;
        QDir().mkpath(rechner);
        serverEinstellungen(rechner, ort, testServer()->passwort);
        p.setProcessEnvironment(programmUmgebung(rechner));
        p.start(bauPfad(JOURNALSCHREIBER), {QStringLiteral("-"), QString::number(anzahl), kennung});
    }
    // What still waits on a writer's machine, sent as its program would
    // once the server is reached.
    void wartendeSenden(const QString &kennung)
    {
        if (!ort.istServer())
            return;
        qputenv("TAD_PROGRAMMORDNER", (pfad("rechner-") + kennung).toLocal8Bit());
        const Sendeergebnis e = warteschlangeSenden(ort);
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        QVERIFY2(e.status == DatenbankStatus::Ok, qPrintable(e.meldung));
        QCOMPARE(e.wartend, 0);
    }

    // Statements straight on the engine, as a program of an older stand
    // ran them.
    void roh(const QStringList &sql)
    {
        if (ort.istServer()) {
            QString fehler;
            QVERIFY2(alsVerwalter(*testServer(), ort.name, sql.join(QStringLiteral("; ")), &fehler), qPrintable(fehler));
            return;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("roh"));
            db.setDatabaseName(ort.datei);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString &s : sql)
                QVERIFY2(q.exec(s), qPrintable(s));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("roh"));
    }

    QSet<QString> gespeicherteIds()
    {
        Datenbank db(ort);
        QSet<QString> ids;
        QSqlQuery q = db.abfrage();
        if (!q.exec(QStringLiteral("SELECT id FROM journal")))
            return ids;
        while (q.next())
            ids.insert(q.value(0).toString());
        return ids;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // This machine's own database (a server's queue) stays below it too.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        ort = testOrt(pfad("register.sqlite"));
    }
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    void eintragKommtZurueck()
    {
        QFile(pfad("kunde.dat")).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(pfad("kunde.dat"), pfad("verweis.dat")));
        Uebertragung u = uebertragung(Vorgang::Pruefen, pfad("verweis.dat"), QStringLiteral("  Müller, Bad Tölz "));
        u.erledigt = false;
        u.meldung = QStringLiteral("Das Gerät weicht von den gesendeten Daten ab:\nAlarmdauer");
        u.sicherung = pfad("backups/000001_x_gesendet.dat");
        const Journaleintrag e = journaleintrag(u);
        QVERIFY(!e.id.isEmpty());
        QVERIFY(e.zeit.isValid());
        QVERIFY(!e.techniker.isEmpty());
        QVERIFY(!e.programm.isEmpty());
        {
            Datenbank db(ort);
            QVERIFY(eintragSpeichern(db, e));
            // The same entry sent again is stored once.
            QVERIFY(eintragSpeichern(db, e));
        }
        Datenbank db(ort);
        bool ok = false;
        // The link and the file it names are one installation.
        const QList<Journaleintrag> l = journalDerAnlage(db, pfad("kunde.dat"), QString(), &ok);
        QVERIFY(ok);
        QCOMPARE(l.size(), 1);
        const Journaleintrag &g = l.first();
        QCOMPARE(g.id, e.id);
        QCOMPARE(g.zeit.toMSecsSinceEpoch(), e.zeit.toMSecsSinceEpoch());
        QCOMPARE(g.u.vorgang, Vorgang::Pruefen);
        QCOMPARE(g.u.erledigt, false);
        QCOMPARE(g.u.meldung, u.meldung);
        QCOMPARE(g.u.stufe, 6);
        QCOMPARE(g.u.datei, QFileInfo(pfad("kunde.dat")).canonicalFilePath());
        QCOMPARE(g.u.bezeichnung, QStringLiteral("Müller, Bad Tölz"));
        QCOMPARE(g.u.sicherung, u.sicherung);
        QCOMPARE(g.programm, e.programm);
        QCOMPARE(g.techniker, e.techniker);
        QCOMPARE(g.rechner, e.rechner);
    }

    // An installation's entries: those of its file, and those of no file
    // with its designation (a read-back before the file was saved),
    // newest first; none of another file or designation.
    void eintraegeDerAnlage()
    {
        const QDateTime t(QDate(2027, 3, 12), QTime(10, 0));
        const QString a = pfad("a.dat"), b = pfad("b.dat");
        struct {
            Vorgang v;
            QString datei, bezeichnung;
            int minute;
        } const faelle[] = {
            {Vorgang::Programmieren, a, QStringLiteral("Müller"), 5},
            {Vorgang::Ruecklesen, QString(), QStringLiteral("Müller"), 1},
            {Vorgang::Fernprogrammieren, b, QStringLiteral("Müller"), 7},
            {Vorgang::Vergleichen, QString(), QStringLiteral("Maier"), 3},
            {Vorgang::Pruefen, a, QStringLiteral("Müller alt"), 9},
        };
        {
            Datenbank db(ort);
            for (const auto &f : faelle)
                QVERIFY(eintragSpeichern(db, eintragUm(uebertragung(f.v, f.datei, f.bezeichnung), t.addSecs(60 * f.minute))));
        }
        Datenbank db(ort);
        bool ok = false;
        QList<Vorgang> vorgaenge;
        for (const Journaleintrag &e : journalDerAnlage(db, a, QStringLiteral("Müller"), &ok))
            vorgaenge << e.u.vorgang;
        QVERIFY(ok);
        QCOMPARE(vorgaenge, (QList<Vorgang>{Vorgang::Pruefen, Vorgang::Programmieren, Vorgang::Ruecklesen}));

        const QHash<QString, Journaleintrag> letzte = letzteUebertragungen(db, &ok);
        QVERIFY(ok);
        QCOMPARE(letzte.size(), 2);
        QCOMPARE(letzte.value(dateiSchluessel(a)).u.vorgang, Vorgang::Pruefen);
        QCOMPARE(letzte.value(dateiSchluessel(b)).u.vorgang, Vorgang::Fernprogrammieren);
    }

    // A journal of stand 2, before the newest entry of each file was kept
    // apart: the upgrade finds each file's newest, whatever the order its
    // entries were stored in; entries stored after it keep it so. The time
    // of a copy of a server's register goes with the cache that held it.
    void neuesteAusDemJournalDavor()
    {
        QStringList sql;
        for (const Schemaschritt &s : schemaSchritte())
            if (s.stand <= 2)
                for (const char *a : s.anweisungen)
                    sql << QString::fromLatin1(a);
        sql << QStringLiteral("CREATE TABLE tad_schema (name VARCHAR(40) PRIMARY KEY, stand INTEGER NOT NULL)")
            << QStringLiteral("INSERT INTO tad_schema VALUES ('register', 2)")
            << QStringLiteral("INSERT INTO kopie VALUES ('tad_eigner@server:5432/tad', 1800000000000)");
        const QString a = dateiSchluessel(pfad("a.dat")), b = dateiSchluessel(pfad("b.dat"));
        const struct {
            const char *id;
            QString datei;
            int minute;
            const char *vorgang;
        } eintraege[] = {{"a-9", a, 9, "pruefen"}, {"a-5", a, 5, "programmieren"}, {"b-7", b, 7, "fern"},
                         {"ohne-11", QString(), 11, "ruecklesen"}, {"b-2", b, 2, "vergleichen"}};
        for (const auto &e : eintraege)
            sql << QStringLiteral("INSERT INTO journal VALUES ('%1', %2, '%3', 1, '', 7, '%4', 'Müller', '',"
                                  " 'tad-remote', 'K. Weber', 'laptop-3')")
                       .arg(QLatin1String(e.id))
                       .arg(1800000000000 + e.minute * 60000LL)
                       .arg(QLatin1String(e.vorgang), e.datei);
        roh(sql);

        Datenbank db(ort);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        // The register's cache went with the upgrade, and with it the rows
        // of a server's register copied here: no copy is left to be shown.
        QSqlQuery q = db.abfrage();
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM kopie")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        bool ok = false;
        QHash<QString, Journaleintrag> letzte = letzteUebertragungen(db, &ok);
        QVERIFY(ok);
        QCOMPARE(letzte.size(), 2);
        QCOMPARE(letzte.value(a).id, QStringLiteral("a-9"));
        QCOMPARE(letzte.value(a).u.vorgang, Vorgang::Pruefen);
        QCOMPARE(letzte.value(a).techniker, QStringLiteral("K. Weber"));
        QCOMPARE(letzte.value(b).id, QStringLiteral("b-7"));

        // An older entry stored now changes nothing, a newer one takes the place.
        QVERIFY(eintragSpeichern(db, eintragUm(uebertragung(Vorgang::Ruecklesen, pfad("a.dat"), QString()),
                                               QDateTime::fromMSecsSinceEpoch(1800000000000 + 8 * 60000LL))));
        const Journaleintrag neu = eintragUm(uebertragung(Vorgang::Programmieren, pfad("b.dat"), QString()),
                                             QDateTime::fromMSecsSinceEpoch(1800000000000 + 20 * 60000LL));
        QVERIFY(eintragSpeichern(db, neu));
        letzte = letzteUebertragungen(db, &ok);
        QCOMPARE(letzte.value(a).id, QStringLiteral("a-9"));
        QCOMPARE(letzte.value(b).id, neu.id);
        QCOMPARE(letzte.size(), 2);
    }

    void sicherungenDerBezeichnung()
    {
        Datenbank db(ort);
        Uebertragung u = uebertragung(Vorgang::Programmieren, pfad("a.dat"), QStringLiteral("Müller"));
        u.sicherung = QStringLiteral("/s/1.dat");
        QVERIFY(eintragSpeichern(db, journaleintrag(u)));
        u.sicherung.clear();
        QVERIFY(eintragSpeichern(db, journaleintrag(u)));
        u.bezeichnung = QStringLiteral("Maier");
        u.sicherung = QStringLiteral("/s/2.dat");
        QVERIFY(eintragSpeichern(db, journaleintrag(u)));
        bool ok = false;
        QCOMPARE(sicherungenImJournal(db, QStringLiteral(" Müller "), &ok), QStringList{QStringLiteral("/s/1.dat")});
        QVERIFY(ok);
    }

    // Two programs writing at once, each through a connection per entry as
    // a transfer does: every entry of both is there, once.
    void zweiProzesseVerlierenNichts()
    {
        constexpr int kJe = 1000;
        // The schema is made by one of them too: start on no database.
        QProcess erster, zweiter;
        for (QProcess *p : {&erster, &zweiter})
            schreiberStarten(*p, kJe, p == &erster ? QStringLiteral("eins") : QStringLiteral("zwei"));
        QSet<QString> gedruckt;
        for (QProcess *p : {&erster, &zweiter}) {
            QVERIFY(p->waitForFinished(240000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            const QStringList ids = zeilen(p->readAllStandardOutput());
            QCOMPARE(ids.size(), kJe);
            gedruckt.unite(QSet<QString>(ids.begin(), ids.end()));
        }
        QCOMPARE(gedruckt.size(), 2 * kJe);
        QCOMPARE(gespeicherteIds(), gedruckt);
    }

    // kill -9 in the middle of writing: the database opens, is whole, and
    // holds every entry whose commit the writer saw.
    void killNeunWaehrendDesSchreibens_data()
    {
        QTest::addColumn<int>("nach");
        QTest::newRow("early") << 1;
        QTest::newRow("later") << 200;
    }
    void killNeunWaehrendDesSchreibens()
    {
        QFETCH(int, nach);
        QProcess p;
        schreiberStarten(p, 100000, QStringLiteral("k"));
        QVERIFY(p.waitForStarted());
        QByteArray ausgabe;
        while (ausgabe.count('\n') < nach) {
            QVERIFY(p.waitForReadyRead(60000));
            ausgabe += p.readAllStandardOutput();
        }
        tad::test::signalSenden(p, SIGKILL);
        QVERIFY(p.waitForFinished(60000));
        ausgabe += p.readAllStandardOutput();
        const QStringList ids = zeilen(ausgabe);
        QVERIFY(ids.size() >= nach);

        // A server's entries still on the writer's machine go now.
        wartendeSenden(QStringLiteral("k"));
        Datenbank db(ort);
        QVERIFY2(db.bereit(), qPrintable(db.meldung()));
        if (!ort.istServer()) {
            QSqlQuery q = db.abfrage();
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        const QSet<QString> da = gespeicherteIds();
        for (const QString &id : ids)
            QVERIFY2(da.contains(id), qPrintable(id));
        // And it takes new entries.
        QVERIFY(journalEintragen(uebertragung(Vorgang::Programmieren, pfad("a.dat"), QStringLiteral("x")), ort).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
