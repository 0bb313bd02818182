// An installation's history: its file's journal entries with the backups
// they name, the backups of its designation from before the journal, none
// of another installation; newest first, each state with what changed
// against the one before it, in the editors' labels, codes masked.

#include "registerdaten.h"
#include "core/datenbank/journal.h"
#include "core/model/dateibefehle.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/dateischreiben.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "core/register/verlauf.h"
#include "core/register/verlaufsbericht.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

// Writes installation files, backups and journal entries into a temporary program folder and
// checks the history that verlaufLesen puts together from them. The helpers sichern, eintragen and
// datei build the situation, with backups and entries dated in days from t0. The tests then read
// the history by the file's path and compare its entries; bericht also passes it on to
// verlaufsBericht. A backup is tied to a journal entry by the path that sichern returns and
// eintragen stores. init must have set the program folder before the helpers run.
class TestVerlauf : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ordner;
    QDateTime t0{QDate(2026, 11, 2), QTime(9, 0)};

    // Makes a backup dated tage days after t0 and returns its path, for eintragen to name. Errors
    // end in qFatal, as QVERIFY contains a plain return and cannot be used in a function that
    // returns a value.
    QString sichern(const QString &aenderungen, int tage, SicherungsAktion a = SicherungsAktion::Gesendet)
    {
        QString fehler;
        const std::optional<QString> p = sicherungAnlegen(anlagenDaten(aenderungen), 7, a, t0.addDays(tage), &fehler);
        if (!p)
            qFatal("%s", qPrintable(fehler));
        return *p;
    }
    // Stores the entry of one transfer. A failed one carries the message "keine Antwort", which
    // bericht looks for on paper; without sicherung the entry names no backup.
    void eintragen(Vorgang v, bool erledigt, const QString &datei, const QString &bezeichnung, int tage,
                   const QString &sicherung = QString())
    {
        Uebertragung u;
        u.vorgang = v;
        u.erledigt = erledigt;
        u.meldung = erledigt ? QString() : QStringLiteral("keine Antwort");
        u.stufe = 7;
        u.datei = datei;
        u.bezeichnung = bezeichnung;
        u.sicherung = sicherung;
        Journaleintrag e = journaleintrag(u);
        // Replaces whatever time journaleintrag set, so the order of the entries follows tage and
        // not the moment of the test run.
        e.zeit = t0.addDays(tage);
        Datenbank db;
        QVERIFY(eintragSpeichern(db, e));
    }
    QString datei(const QString &name, const QString &aenderungen)
    {
        const QString pfad = ordner->filePath(name);
        TADDaten d = anlagenDaten(aenderungen);
        zumSpeichernVorbereiten(d, 7);
        QString fehler;
        if (!bytesSicherSchreiben(pfad, datenZuBytes(d), &fehler))
            qFatal("%s", qPrintable(fehler));
        return pfad;
    }
    static QStringList texte(const Verlaufseintrag &e)
    {
        QStringList t;
        for (const VergleichsZeile &z : e.aenderungen)
            t << aenderungText(z);
        return t;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        // Set anew before each test function, together with a new folder, so that no journal or
        // backup of one test turns up in the next.
        qputenv("TAD_PROGRAMMORDNER", ordner->path().toLocal8Bit());
    }
    void cleanup() { qunsetenv("TAD_PROGRAMMORDNER"); }

    void verlaufEinerAnlage()
    {
        const QString weber = QStringLiteral("KdBezeichnung=Weber;");
        // The file holds 7654323 and the states before it 7654322, 7654321 and 7654320, so each
        // step of the history shows one change of the number.
        const QString f = datei(QStringLiteral("weber.dat"), weber + QStringLiteral("Rufnummer(2)=089 7654323"));
        // Before the journal: a backup of the designation that no entry names.
        sichern(weber + QStringLiteral("Rufnummer(2)=089 7654320"), 0, SicherungsAktion::Gelesen);
        const QString b1 = sichern(weber + QStringLiteral("Rufnummer(2)=089 7654321"), 1);
        eintragen(Vorgang::Programmieren, true, f, QStringLiteral("Weber"), 1, b1);
        // Failed and without a backup: the entry stays in the history but has no state, so day 3
        // is compared with day 1.
        eintragen(Vorgang::Programmieren, false, f, QStringLiteral("Weber"), 2);
        // Only this state has the code 1357. The code therefore changes twice, on the way into
        // this backup and again from it to the file.
        const QString b2 =
            sichern(weber + QStringLiteral("Rufnummer(2)=089 7654322; CodeNeu=1357"), 3, SicherungsAktion::Gelesen);
        eintragen(Vorgang::Ruecklesen, true, f, QStringLiteral("Weber"), 3, b2);
        // Another installation: its own file, another designation, and a
        // backup of the same designation that an entry of its file names.
        const QString g = datei(QStringLiteral("filiale.dat"), weber);
        // Same designation as the file under test, but claimed by an entry of filiale.dat; it must
        // stay out, while the unclaimed backup of day 0 belongs in.
        const QString b3 = sichern(weber, 4);
        eintragen(Vorgang::Programmieren, true, g, QStringLiteral("Weber"), 4, b3);
        sichern(QStringLiteral("KdBezeichnung=Maier"), 2);
        eintragen(Vorgang::Programmieren, true, ordner->filePath(QStringLiteral("maier.dat")), QStringLiteral("Maier"), 2);

        const Verlauf v = verlaufLesen(f);
        QVERIFY2(v.meldung.isEmpty(), qPrintable(v.meldung));
        QCOMPARE(v.bezeichnung, QStringLiteral("Weber"));
        QStringList arten;
        for (const Verlaufseintrag &e : v.eintraege)
            arten << verlaufArt(e) + QLatin1Char('/') + verlaufErgebnis(e);
        // Expected from newest to oldest: file, day 3, day 2, day 1, day 0. The file and the
        // unclaimed backup come from no journal entry, so nothing follows their slash.
        QCOMPARE(arten,
                 (QStringList{LadeText(text::VerlaufDatei) + QLatin1Char('/'),
                              LadeText(text::VorgangZurueckgelesen) + QLatin1Char('/') + LadeText(text::Erledigt),
                              LadeText(text::VorgangProgrammiert) + QLatin1Char('/') + LadeText(text::Fehlgeschlagen),
                              LadeText(text::VorgangProgrammiert) + QLatin1Char('/') + LadeText(text::Erledigt),
                              LadeText(text::VerlaufSicherung).arg(LadeText(text::Gelesen)) + QLatin1Char('/')}));
        const QList<Verlaufseintrag> &e = v.eintraege;
        // A changed code shows that it changed, never what it is.
        const QString code = LadeText(text::BezeichnungCodeNeu) + QStringLiteral(": •••• → ••••");
        QCOMPARE(texte(e.at(0)), (QStringList{QStringLiteral("Rufnummer 2: 089 7654322 → 089 7654323"), code}));
        QCOMPARE(texte(e.at(1)), (QStringList{QStringLiteral("Rufnummer 2: 089 7654321 → 089 7654322"), code}));
        QVERIFY(!e.at(2).stand);
        QVERIFY(e.at(2).aenderungen.isEmpty());
        QCOMPARE(texte(e.at(3)), QStringList{QStringLiteral("Rufnummer 2: 089 7654320 → 089 7654321")});
        QVERIFY(!e.at(3).ersterStand);
        // The oldest state has nothing before it to be compared with, so it is marked as the first
        // and lists no changes.
        QVERIFY(e.at(4).ersterStand);
        QVERIFY(e.at(4).aenderungen.isEmpty());
        QCOMPARE(e.at(1).sicherung->pfad, b2);
        for (const Verlaufseintrag &x : e)
            for (const QString &t : texte(x))
                QVERIFY2(!t.contains(QLatin1String("1357")) && !t.contains(QLatin1String("4729")), qPrintable(t));
    }

    // A file that is gone still has its history; a backup that was pruned
    // leaves its entry without a state.
    void ohneDateiUndSicherung()
    {
        // Only a path; nothing is written there, so the history has no entry for the file itself.
        const QString f = ordner->filePath(QStringLiteral("weg.dat"));
        const QString b = sichern(QStringLiteral("KdBezeichnung=Weg"), 1);
        eintragen(Vorgang::Programmieren, true, f, QStringLiteral("Weg"), 1, b);
        // Names a backup that was never made, which stands in for one that was pruned.
        eintragen(Vorgang::Fernprogrammieren, true, f, QStringLiteral("Weg"), 2, ordner->filePath(QStringLiteral("backups/999_x.dat")));
        const Verlauf v = verlaufLesen(f);
        QCOMPARE(v.bezeichnung, QStringLiteral("Weg"));
        QCOMPARE(v.eintraege.size(), 2);
        QCOMPARE(v.eintraege.at(0).art, Verlaufsart::Uebertragung);
        QVERIFY(!v.eintraege.at(0).stand);
        QVERIFY(v.eintraege.at(1).stand);
        QVERIFY(v.eintraege.at(1).ersterStand);
    }

    // On paper: the title with the date, the customer of the newest state,
    // the file, each entry in bold with its lines indented beneath it.
    void bericht()
    {
        const QString f = datei(QStringLiteral("weber.dat"), QStringLiteral("KdBezeichnung=Weber; KdOrt=Rosenheim"));
        // No journal entry names this backup; the history has to find it by the designation Weber.
        const QString b = sichern(QStringLiteral("KdBezeichnung=Weber; KdOrt=Miesbach"), 1);
        eintragen(Vorgang::Programmieren, false, f, QStringLiteral("Weber"), 2);
        const Verlauf v = verlaufLesen(f);
        const QDateTime jetzt(QDate(2027, 4, 1), QTime(8, 30));
        const QList<BerichtZeile> z = verlaufsBericht(v, jetzt);
        QCOMPARE(z.at(0).text(), LadeText(text::VerlaufSeitenTitel).arg(QStringLiteral("Weber")));
        QCOMPARE(z.at(0).rechts, berichtZeit(jetzt));
        QVERIFY(z.at(0).unterstrichen);
        QStringList texte;
        // The indentation is held in xMm and not in the text, so it is turned into two leading
        // blanks that the expected lines can ask for.
        for (const BerichtZeile &x : z)
            texte << (x.xMm > 0 ? QStringLiteral("  ") : QString()) + x.text();
        for (const QString &erwartet :
             {LadeText(text::KundendatenTitel), QStringLiteral("Ort: Rosenheim"),
              LadeText(text::AnlagenDatei) + QStringLiteral(": ") + v.datei, QStringLiteral("  keine Antwort"),
              QStringLiteral("  Ort: Miesbach → Rosenheim"),
              QStringLiteral("  ") + LadeText(text::VerlaufSicherungPfad) + QFileInfo(b).fileName(),
              QStringLiteral("  ") + LadeText(text::VerlaufErsterStand)})
            QVERIFY2(texte.contains(erwartet), qPrintable(erwartet + QStringLiteral(" in\n") + texte.join('\n')));
        // Newest first: the file (saved now), then the failed programming.
        QVERIFY(texte.indexOf(QStringLiteral("  Ort: Miesbach → Rosenheim")) < texte.indexOf(QStringLiteral("  keine Antwort")));
        QCOMPARE(verlaufsTitel(v), LadeText(text::VerlaufDruckTitel).arg(QStringLiteral("Weber")));
        // Nothing known: said so.
        const QList<BerichtZeile> leer = verlaufsBericht(verlaufLesen(ordner->filePath(QStringLiteral("nie.dat"))), jetzt);
        QStringList schluss;
        // The sentence is expected to be broken over the last two lines, so they are joined with a
        // blank before the comparison.
        for (qsizetype i = leer.size() - 2; i < leer.size(); ++i)
            schluss << leer.at(i).text();
        QCOMPARE(schluss.join(QLatin1Char(' ')), LadeText(text::VerlaufKeineEintraege));
    }

    // Without a usable journal the backups are still there, and the reason.
    void ohneJournal()
    {
        const QString f = datei(QStringLiteral("weber.dat"), QStringLiteral("KdBezeichnung=Weber"));
        sichern(QStringLiteral("KdBezeichnung=Weber"), 0);
        QFile db(lokaleDatenbank().datei);
        // WriteOnly empties the file first, so 4096 times 'x' is all that is left in place of the
        // database.
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(QByteArray(4096, 'x'));
        db.close();
        const Verlauf v = verlaufLesen(f);
        QVERIFY(!v.meldung.isEmpty());
        // The file and its backup, though both were made from the same data: an unchanged state is
        // still listed.
        QCOMPARE(v.eintraege.size(), 2);
        QCOMPARE(v.eintraege.at(1).art, Verlaufsart::Sicherung);
    }
};

QTEST_GUILESS_MAIN(TestVerlauf)
#include "test_verlauf.moc"
