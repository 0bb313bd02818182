// Reading the register: every kind of file a folder may hold as a row with
// its reason, the cache used while a file is unchanged and dropped when it
// changes or goes, the newest journal entry beside each file, batches, the
// cancel, and a database that cannot be used.

#include "registerdaten.h"
#include "testserver.h"
#include "core/datenbank/journal.h"
#include "core/model/dateibefehle.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"
#include "core/register/anlagencache.h"
#include "core/register/registerlauf.h"
#include "core/check/einstellungspruefung.h"

#include <numeric>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tad;
using namespace tad::test;

namespace {

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray bild(const QString &aenderungen)
{
    TADDaten d = anlagenDaten(aenderungen);
    zumSpeichernVorbereiten(d, 7);
    return datenZuBytes(d);
}

// Every field of a row that a reading fills, to be compared at once.
QStringList felder(const Anlage &a)
{
    QStringList f{a.pfad, QString::number(a.groesse), QString::number(a.geaendert), QString::number(int(a.art)),
                  a.grund, a.version, QString::number(a.stufe)};
    f << QStringList(a.kunde.begin(), a.kunde.end()) << a.rufnummern.join(QLatin1Char('|'))
      << QStringLiteral("%1 %2 %3").arg(a.fehler).arg(a.warnungen).arg(a.hinweise)
      << QStringList(a.suchformen.begin(), a.suchformen.end()) << a.suchtext;
    return f;
}

// The file's content replaced by another of the same size, its time kept:
// only a reading of the file itself sees it.
void heimlichErsetzen(const QString &pfad, const QByteArray &inhalt)
{
    const QDateTime zeit = QFileInfo(pfad).lastModified();
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QCOMPARE(f.size(), inhalt.size());
    QCOMPARE(f.write(inhalt), inhalt.size());
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

} // namespace

class TestRegisterlauf : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    Registerauftrag auftrag;

    QString pfad(const QString &name) const { return ordner->filePath(QStringLiteral("anlagen/") + name); }

    QList<Anlage> lesen(QString *meldung = nullptr)
    {
        QList<Anlage> out;
        Registerlauf lauf(auftrag);
        const QString m = lauf.laufen([&](const QList<Anlage> &z, int) { out << z; });
        if (meldung)
            *meldung = m;
        return out;
    }
    Anlage zeile(const QList<Anlage> &l, const QString &name)
    {
        for (const Anlage &a : l)
            if (QFileInfo(a.pfad).fileName() == name)
                return a;
        return {};
    }
    // The same rows with every field a reading fills.
    void wieGelesen(const QList<Anlage> &ist, const QList<Anlage> &soll)
    {
        QCOMPARE(ist.size(), soll.size());
        for (const Anlage &a : soll)
            QCOMPARE(felder(zeile(ist, a.dateiname())), felder(a));
    }

private slots:
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // This machine's own database (a server's copy) stays below it too.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
        QDir(ordner->path()).mkdir(QStringLiteral("anlagen"));
        auftrag = {{ordner->filePath(QStringLiteral("anlagen"))}, {QStringLiteral("4729"), 0},
                   testOrt(ordner->filePath(QStringLiteral("register.sqlite")))};
    }

    // Each file a folder may hold: a row with its kind and reason, or (a
    // file that is no settings file under another name) none at all.
    void dateiarten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("art");     // -1: not listed
        QTest::addColumn<QString>("grund");
        const QByteArray gut = bild(QStringLiteral("KdBezeichnung=Weber"));
        QTest::newRow("settings file") << "weber.dat" << gut << int(Dateiart::Einstellungen) << "";
        QTest::newRow("upper-case ending") << "WEBER.DAT" << gut << int(Dateiart::Einstellungen) << "";
        QTest::newRow("wrong name") << "weber.dat.bak" << gut << int(Dateiart::FalschBenannt)
                                    << LadeText(text::AnlageFalschBenannt);
        QTest::newRow("other file, other name") << "notiz.txt" << QByteArray("Notiz") << -1 << "";
        QTest::newRow("foreign") << "fremd.dat" << QByteArray("kein TAD") << int(Dateiart::Fremd)
                                 << LadeText(text::AnlageFremd);
        QTest::newRow("cut short") << "kurz.dat" << gut.left(700) << int(Dateiart::Unvollstaendig)
                                   << LadeText(text::AnlageUnvollstaendig).arg(700).arg(1437);
        QTest::newRow("cut in the tag") << "tag.dat" << QByteArray("TAD") << int(Dateiart::Unvollstaendig)
                                        << LadeText(text::AnlageUnvollstaendig).arg(3).arg(1437);
        QTest::newRow("empty") << "leer.dat" << QByteArray() << int(Dateiart::Unvollstaendig)
                               << LadeText(text::AnlageUnvollstaendig).arg(0).arg(1437);
        QTest::newRow("older version cut")
            << "alt.dat" << QByteArray("TAD02").append(QByteArray(100, ' ')) << int(Dateiart::Unvollstaendig)
            << LadeText(text::AnlageUnvollstaendig).arg(105).arg(1428);
        QTest::newRow("too long") << "lang.dat" << gut + "x" << int(Dateiart::Fremd)
                                  << LadeText(text::AnlageZuLang).arg(1438);
        QByteArray stufe9 = gut;
        stufe9[int(feldVon(&TADDaten::FirmwareDatei).offset)] = 9;
        QTest::newRow("unsupported level") << "neu.dat" << stufe9 << int(Dateiart::Unzulaessig) << "";
    }
    void dateiarten()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, art);
        QFETCH(QString, grund);
        schreiben(pfad(name), inhalt);
        const QList<Anlage> l = lesen();
        if (art < 0) {
            QVERIFY(l.isEmpty());
            return;
        }
        QCOMPARE(l.size(), 1);
        QCOMPARE(int(l.at(0).art), art);
        QCOMPARE(l.at(0).pfad, QFileInfo(pfad(name)).canonicalFilePath());
        if (!grund.isEmpty() || art == int(Dateiart::Einstellungen))
            QCOMPARE(anlagenGrund(l.at(0)), grund);
        else
            QVERIFY(!anlagenGrund(l.at(0)).isEmpty());
        QCOMPARE(l.at(0).hatDaten(), art == int(Dateiart::Einstellungen) || art == int(Dateiart::FalschBenannt));
        if (l.at(0).hatDaten())
            QCOMPARE(l.at(0).feld(Kunde::Bezeichnung), QStringLiteral("Weber"));
    }

    // What no ordinary file is: listed as unreadable, without the scan
    // hanging on a pipe or failing on a link to nowhere; a folder that is
    // not there is a row of its own.
    void nichtLesbar()
    {
        QCOMPARE(mkfifo(QFile::encodeName(pfad(QStringLiteral("rohr.dat"))).constData(), 0600), 0);
        QVERIFY(QFile::link(pfad(QStringLiteral("nirgends")), pfad(QStringLiteral("verweis.dat"))));
        QVERIFY(QDir().mkdir(pfad(QStringLiteral("ordner.dat"))));
        auftrag.ordner << ordner->filePath(QStringLiteral("fehlt"));
        const QList<Anlage> l = lesen();
        QCOMPARE(zeile(l, QStringLiteral("rohr.dat")).art, Dateiart::NichtLesbar);
        QCOMPARE(zeile(l, QStringLiteral("verweis.dat")).art, Dateiart::NichtLesbar);
        QVERIFY(!anlagenGrund(zeile(l, QStringLiteral("rohr.dat"))).isEmpty());
        QCOMPARE(zeile(l, QStringLiteral("fehlt")).art, Dateiart::OrdnerFehlt);
        QCOMPARE(anlagenGrund(zeile(l, QStringLiteral("fehlt"))),
                 LadeText(text::AnlageOrdnerNichtLesbar).arg(LadeText(text::AnlageNichtVorhanden)));
        // Subfolders are not read, not even one named like a file.
        QCOMPARE(l.size(), 3);
    }

    // What the row holds: customer, numbers, level, the findings as the
    // check counts them, the factory code it compares with.
    void inhalt()
    {
        schreiben(pfad(QStringLiteral("a.dat")),
                  bild(QStringLiteral("KdBezeichnung=  Weber  ; KdOrt=Bad Tölz; Rufnummer(2)=089 1; CodeNeu=4729")));
        Anlage a = lesen().at(0);
        QCOMPARE(a.feld(Kunde::Bezeichnung), QStringLiteral("Weber"));
        QCOMPARE(a.feld(Kunde::Ort), QStringLiteral("Bad Tölz"));
        QCOMPARE(a.rufnummern.size(), 10);
        QCOMPARE(a.rufnummern.at(2), QStringLiteral("089 1"));
        QCOMPARE(a.stufe, 7);
        QCOMPARE(a.version, QStringLiteral("TAD04"));
        const LadeErgebnis e = dateiLesen(pfad(QStringLiteral("a.dat")));
        const QList<Befund> befunde = einstellungenPruefen(
            {e.daten, vokabularFuer(7, Stringtabelle::eingebaut(), 0), 7, QStringLiteral("4729")});
        QCOMPARE(a.fehler + a.warnungen + a.hinweise, int(befunde.size()));
        QCOMPARE(a.fehler > 0, hatFehler(befunde));
        // Another factory code is another check: the cached row is not taken.
        const int warnungen = a.warnungen;
        auftrag.stand.werkscode = QStringLiteral("1111");
        a = lesen().at(0);
        QCOMPARE(a.warnungen, warnungen - 1);
    }

    // The second reading takes an unchanged file from the cache (here
    // marked by changing the cache behind it); a file changed, added or
    // removed outside shows as it is now.
    void cache()
    {
        schreiben(pfad(QStringLiteral("a.dat")), bild(QStringLiteral("KdBezeichnung=Alt")));
        schreiben(pfad(QStringLiteral("b.dat")), bild(QStringLiteral("KdBezeichnung=Bleibt")));
        QCOMPARE(lesen().size(), 2);
        {
            Datenbank db(auftrag.ort);
            bool ok = false;
            QList<Anlage> geaendert;
            QString stand;
            for (const Cachezeile &z : cacheLesen(db, &ok)) {
                geaendert << z.anlage;
                geaendert.last().kunde[size_t(Kunde::Bezeichnung)] = QStringLiteral("aus dem Cache");
                stand = z.stand;
            }
            QVERIFY(ok);
            QCOMPARE(geaendert.size(), 2);
            QVERIFY(cacheSchreiben(db, geaendert, stand, {}));
        }
        // As a program started anew, which finds the cache in the database.
        registerspeicherLeeren();
        QList<Anlage> l = lesen();
        QCOMPARE(zeile(l, QStringLiteral("a.dat")).feld(Kunde::Bezeichnung), QStringLiteral("aus dem Cache"));

        // Changed: same size, another time.
        schreiben(pfad(QStringLiteral("a.dat")), bild(QStringLiteral("KdBezeichnung=Neu")));
        QFile f(pfad(QStringLiteral("a.dat")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        QFile::remove(pfad(QStringLiteral("b.dat")));
        schreiben(pfad(QStringLiteral("c.dat")), bild(QStringLiteral("KdBezeichnung=Dazu")));
        l = lesen();
        QCOMPARE(l.size(), 2);
        QCOMPARE(zeile(l, QStringLiteral("a.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Neu"));
        QCOMPARE(zeile(l, QStringLiteral("c.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Dazu"));
        Datenbank db(auftrag.ort);
        QSqlQuery q = db.abfrage();
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM anlagen")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    // A program started anew takes every kind of row from the cache as the
    // reading of the file made it, down to its search forms; a row of the
    // cache that is damaged is read from the file again.
    void ausDemCacheWieGelesen()
    {
        const QByteArray weber =
            bild(QStringLiteral("KdBezeichnung=Müller, Bad Tölz; KdFirma=Getränke Weiß; KdOrt=Bad Tölz;"
                                " KdTelefon=08041 79 12-0; Rufnummer(0)=0171 2345678; Rufnummer(9)=089 1"));
        QByteArray stufe9 = weber;
        stufe9[int(feldVon(&TADDaten::FirmwareDatei).offset)] = 9;
        const struct {
            const char *name;
            QByteArray inhalt;
        } dateien[] = {{"weber.dat", weber},          {"weber.dat.bak", weber}, {"fremd.dat", "kein TAD"},
                       {"kurz.dat", weber.left(700)}, {"lang.dat", weber + "x"}, {"neu.dat", stufe9}};
        for (const auto &d : dateien)
            schreiben(pfad(QString::fromLatin1(d.name)), d.inhalt);
        QList<Anlage> gelesen = lesen();
        QCOMPARE(gelesen.size(), int(std::size(dateien)));
        const QByteArray huber = bild(QStringLiteral("KdBezeichnung=Huber"));
        heimlichErsetzen(pfad(QStringLiteral("weber.dat")), huber);

        registerspeicherLeeren();
        wieGelesen(lesen(), gelesen);

        {
            Datenbank db(auftrag.ort);
            QSqlQuery q = db.abfrage();
            QVERIFY(q.prepare(QStringLiteral("UPDATE anlagen SET zeile = ? WHERE pfad = ?")));
            q.addBindValue(QByteArray("\x01\x00\x05kurz"));
            q.addBindValue(zeile(gelesen, QStringLiteral("weber.dat")).pfad);
            QVERIFY(db.ausfuehren(q));
        }
        registerspeicherLeeren();
        QCOMPARE(zeile(lesen(), QStringLiteral("weber.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Huber"));
    }

    // What changed outside since the last reading shows, in the same
    // program and in one started anew (the cache from the database), and
    // a file that did not change comes from the cache: one replaced
    // secretly (same size and time) keeps its old row, unless the check's
    // stand changed, which reads every file again. The rows written back
    // are those the next program finds.
    void aenderungen_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("neuGestartet");
        for (const char *a : {"time", "size", "added", "removed", "check"})
            for (const bool neu : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(a), neu ? QStringLiteral("started anew")
                                                                                            : QStringLiteral("same program"))))
                    << QString::fromLatin1(a) << neu;
    }
    void aenderungen()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, neuGestartet);
        const QString a = pfad(QStringLiteral("a.dat")), b = pfad(QStringLiteral("b.dat"));
        schreiben(a, bild(QStringLiteral("KdBezeichnung=Alt")));
        schreiben(b, bild(QStringLiteral("KdBezeichnung=Bleibt")));
        schreiben(pfad(QStringLiteral("u.dat")), bild(QStringLiteral("KdBezeichnung=Unberührt")));
        registerspeicherLeeren();
        QCOMPARE(lesen().size(), 3);
        heimlichErsetzen(pfad(QStringLiteral("u.dat")), bild(QStringLiteral("KdBezeichnung=Heimlich")));

        const QDateTime zeitVonA = QFileInfo(a).lastModified();
        if (aenderung == QLatin1String("time")) {
            schreiben(a, bild(QStringLiteral("KdBezeichnung=Neu")));
            QFile f(a);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeitVonA.addSecs(5), QFileDevice::FileModificationTime));
        } else if (aenderung == QLatin1String("size")) {
            schreiben(a, bild(QStringLiteral("KdBezeichnung=Neu")) + "x");
            QFile f(a);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(zeitVonA, QFileDevice::FileModificationTime));
        } else if (aenderung == QLatin1String("added")) {
            schreiben(pfad(QStringLiteral("c.dat")), bild(QStringLiteral("KdBezeichnung=Dazu")));
        } else if (aenderung == QLatin1String("removed")) {
            QVERIFY(QFile::remove(b));
        } else {
            auftrag.stand.werkscode = QStringLiteral("1111");
        }
        if (neuGestartet)
            registerspeicherLeeren();
        const QList<Anlage> l = lesen();

        QCOMPARE(zeile(l, QStringLiteral("u.dat")).feld(Kunde::Bezeichnung),
                 aenderung == QLatin1String("check") ? QStringLiteral("Heimlich") : QStringLiteral("Unberührt"));
        QCOMPARE(l.size(), aenderung == QLatin1String("added") ? 4 : aenderung == QLatin1String("removed") ? 2 : 3);
        if (aenderung == QLatin1String("time"))
            QCOMPARE(zeile(l, QStringLiteral("a.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Neu"));
        else if (aenderung == QLatin1String("size"))
            QCOMPARE(zeile(l, QStringLiteral("a.dat")).art, Dateiart::Fremd);
        else
            QCOMPARE(zeile(l, QStringLiteral("a.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Alt"));
        if (aenderung == QLatin1String("added"))
            QCOMPARE(zeile(l, QStringLiteral("c.dat")).feld(Kunde::Bezeichnung), QStringLiteral("Dazu"));
        QCOMPARE(zeile(l, QStringLiteral("b.dat")).pfad.isEmpty(), aenderung == QLatin1String("removed"));

        registerspeicherLeeren();
        wieGelesen(lesen(), l);
        Datenbank db(auftrag.ort);
        QSqlQuery q = db.abfrage();
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM anlagen")) && q.next());
        QCOMPARE(q.value(0).toInt(), int(l.size()));
    }

    void neuesterEintrag()
    {
        schreiben(pfad(QStringLiteral("a.dat")), bild(QStringLiteral("KdBezeichnung=Weber")));
        Uebertragung u;
        u.vorgang = Vorgang::Ruecklesen;
        u.erledigt = false;
        u.datei = pfad(QStringLiteral("a.dat"));
        Journaleintrag alt = journaleintrag(u);
        alt.zeit = QDateTime(QDate(2027, 3, 1), QTime(8, 0));
        u.vorgang = Vorgang::Programmieren;
        u.erledigt = true;
        Journaleintrag neu = journaleintrag(u);
        neu.zeit = QDateTime(QDate(2027, 3, 12), QTime(10, 15));
        neu.techniker = QStringLiteral("K. Weber");
        {
            Datenbank db(auftrag.ort);
            QVERIFY(eintragSpeichern(db, neu) && eintragSpeichern(db, alt));
        }
        const Anlage a = lesen().at(0);
        QVERIFY(a.letzte);
        QCOMPARE(a.letzte->id, neu.id);
        QCOMPARE(tad::letzteUebertragung(a), QStringLiteral("12.03.2027, programmiert von K. Weber, erledigt"));
        QCOMPARE(tad::letzteUebertragung(a, true), QStringLiteral("12.03.2027 10:15, programmiert von K. Weber, erledigt"));

        // A transfer after that reading shows at the next, in the same
        // program and in one started anew.
        u.vorgang = Vorgang::Pruefen;
        Journaleintrag danach = journaleintrag(u);
        danach.zeit = QDateTime(QDate(2027, 3, 12), QTime(11, 0));
        {
            Datenbank db(auftrag.ort);
            QVERIFY(eintragSpeichern(db, danach));
        }
        QCOMPARE(lesen().at(0).letzte->id, danach.id);
        registerspeicherLeeren();
        QCOMPARE(lesen().at(0).letzte->id, danach.id);
    }

    // Many files come in batches, the first long before the last; a cancel
    // from inside ends the run with what it had.
    void batchesUndAbbruch()
    {
        const QByteArray b = bild(QStringLiteral("KdBezeichnung=Viele"));
        for (int i = 0; i < 1200; ++i)
            schreiben(pfad(QStringLiteral("a%1.dat").arg(i, 4, 10, QLatin1Char('0'))), b);
        {
            Registerlauf lauf(auftrag);
            QList<int> groessen;
            int gesehen = 0;
            lauf.laufen([&](const QList<Anlage> &z, int n) {
                groessen << int(z.size());
                QVERIFY(n >= gesehen);
                gesehen = n;
            });
            QVERIFY(groessen.size() >= 3);
            QVERIFY(groessen.first() <= 500);
            QCOMPARE(std::accumulate(groessen.begin(), groessen.end(), 0), 1200);
            QCOMPARE(gesehen, 1200);
        }
        Registerlauf lauf(auftrag);
        int zeilen = 0;
        lauf.laufen([&](const QList<Anlage> &z, int) {
            zeilen += int(z.size());
            lauf.abbrechen();
        });
        QVERIFY(lauf.abgebrochen());
        QVERIFY(zeilen < 1200);
    }

    // A damaged database: every row all the same, read from the files, and
    // the database's message.
    void ohneDatenbank()
    {
        schreiben(pfad(QStringLiteral("a.dat")), bild(QStringLiteral("KdBezeichnung=Weber")));
        // A file that is no database; a server that does not answer.
        if (auftrag.ort.istServer())
            auftrag.ort.port = freierPort();
        else
            schreiben(auftrag.ort.datei, QByteArray(4096, 'x'));
        QString meldung;
        const QList<Anlage> l = lesen(&meldung);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).feld(Kunde::Bezeichnung), QStringLiteral("Weber"));
        QVERIFY2(meldung.contains(auftrag.ort.anzeige()), qPrintable(meldung));
    }
};

QTEST_GUILESS_MAIN(TestRegisterlauf)
#include "test_registerlauf.moc"
