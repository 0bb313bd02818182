// Automatic backups: what is stored, how it is listed, what pruning
// removes, that the folder must be the user's own, and the two program
// settings of the check after programming.

#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace tad;
using namespace tad::test;

class TestSicherungen : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    const QDateTime jetzt = QDateTime(QDate(2026, 12, 22), QTime(10, 30, 5));

    TADDaten record(const QString &kunde)
    {
        TADDaten d = standardDaten(32, 32, kunde, QStringLiteral("4729"));
        setzen(d, "Alarmdauer=77; Rufnummer(1)=0711 1");
        return d;
    }
    static int modus(const QString &pfad)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    QStringList namen() const { return QDir(sicherungsOrdner()).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        // A link left behind goes, never what it points to.
        QFile::remove(sicherungsOrdner());
        QDir(sicherungsOrdner()).removeRecursively();
        zustand().iniPfadSetzen(ordner.filePath(QStringLiteral("tad-remote.ini")));
        QFile::remove(gIniPfad);
    }

    void anlegenUndAuflisten()
    {
        QCOMPARE(sicherungsOrdner(), QDir(ordner.path()).filePath("backups"));
        QString fehler;
        const TADDaten d = record(QStringLiteral("Lager Nord/Süd"));
        const std::optional<QString> pfad = sicherungAnlegen(d, 5, SicherungsAktion::Gelesen, jetzt, &fehler);
        QVERIFY2(pfad, qPrintable(fehler));
        QCOMPARE(namen(), QStringList{"000001_2026-12-22_10-30-05_Lager_Nord_Süd_gelesen.dat"});

        // The file is the record as a unit of that level holds it.
        const LadeErgebnis e = dateiLesen(*pfad);
        QCOMPARE(e.status, LadeStatus::Ok);
        TADDaten erwartet = d;
        erwartet.FirmwareDatei = 5;
        QVERIFY(e.daten == erwartet);

        // A second one in the same second does not overwrite it.
        QVERIFY(sicherungAnlegen(record(QStringLiteral("B")), 7, SicherungsAktion::Gesendet, jetzt, &fehler));
        QVERIFY(sicherungAnlegen(record(QStringLiteral("B")), 7, SicherungsAktion::Gesendet, jetzt, &fehler));
        QVERIFY(sicherungAnlegen(d, 7, SicherungsAktion::Gesendet, jetzt.addSecs(60), &fehler));
        const QList<Sicherung> liste = sicherungen();
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste.at(0).zeit, jetzt.addSecs(60));
        QCOMPARE(liste.at(0).kunde, QStringLiteral("Lager Nord/Süd"));
        QCOMPARE(liste.at(0).stufe, 7);
        QCOMPARE(liste.at(0).aktion, SicherungsAktion::Gesendet);
        int gelesen = 0;
        for (const Sicherung &s : liste)
            if (s.aktion == SicherungsAktion::Gelesen) {
                ++gelesen;
                QCOMPARE(s.stufe, 5);
                QCOMPARE(s.pfad, *pfad);
                QCOMPARE(aktionsText(s.aktion), LadeText(text::Gelesen));
            }
        QCOMPARE(gelesen, 1);
    }

    // Only backups older than the setting go, and never one of the newest
    // ten of a designation; files of other names, and a damaged one that is
    // not listed, are never touched by the pruning unless their name says
    // they are old backups.
    void ausduennen()
    {
        QString fehler;
        for (int tage : {400, 31, 29})
            QVERIFY(sicherungAnlegen(record(QStringLiteral("K")), 7, SicherungsAktion::Gesendet,
                                     jetzt.addDays(-tage), &fehler));
        for (int k = 0; k < kSicherungenBehalten; ++k)
            QVERIFY(sicherungAnlegen(record(QStringLiteral("K")), 7, SicherungsAktion::Gesendet, jetzt.addSecs(k),
                                     &fehler));
        QFile fremd(QDir(sicherungsOrdner()).filePath("2020-01-01_notizen.dat"));
        QVERIFY(fremd.open(QIODevice::WriteOnly));
        fremd.close();
        // The creations above already removed the one of 400 days (365)
        // once ten newer ones were there.
        QCOMPARE(sicherungen().size(), 2 + kSicherungenBehalten);
        QCOMPARE(sicherungenAusduennen(jetzt.addSecs(60), 30), 1);
        QStringList uebrig;
        for (const Sicherung &s : sicherungen())
            uebrig << s.zeit.toString("yyyy-MM-dd");
        QCOMPARE(uebrig.size(), 1 + kSicherungenBehalten);
        QCOMPARE(uebrig.last(), QStringLiteral("2026-11-23"));
        QVERIFY(fremd.exists());
        QCOMPARE(sicherungenAusduennen(jetzt, 0), 0);
        QCOMPARE(sicherungen().size(), 1 + kSicherungenBehalten);
    }

    // The clock decides nothing on its own: with it far ahead the newest
    // backups of every designation stay, a backup from the future is not
    // old, and with it behind the newest backup nothing at all goes.
    void falscheUhr_data()
    {
        QTest::addColumn<QList<int>>("tageA");   // backups of A, made in this order, days from now
        QTest::addColumn<QList<int>>("tageB");   // then those of B
        QTest::addColumn<QList<int>>("danach");  // then more of A, the clock so many days off
        QTest::addColumn<int>("bleibenA");
        QTest::addColumn<int>("bleibenB");
        QTest::addColumn<QList<int>>("mussBleiben");   // backups of A that must still be there
        // Made one by one, the older ones already pruned down to ten.
        const QList<int> zwoelf{-700, -650, -600, -550, -500, -450, -400, -380, -370, -60, -50, -40};
        const QList<int> zweiB{-20, -10};
        QTest::newRow("right: only old ones beyond the newest ten go")
            << zwoelf << zweiB << QList<int>{0} << kSicherungenBehalten << 2 << QList<int>{-550, 0};
        QTest::newRow("two years ahead") << zwoelf << zweiB << QList<int>{730} << kSicherungenBehalten << 2
                                         << QList<int>{-550, 730};
        QTest::newRow("ten years behind, then right again")
            << zwoelf << zweiB << QList<int>{-3650, 1} << kSicherungenBehalten << 2 << QList<int>{-3650, -500, 1};
        // Made with the clock two years ahead, then the clock put right.
        QTest::newRow("a backup from the future is not old")
            << QList<int>{-400, 730, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2} << QList<int>{-1}
            << QList<int>{0} << 13 << 1 << QList<int>{730, -12};
    }
    void falscheUhr()
    {
        QFETCH(QList<int>, tageA);
        QFETCH(QList<int>, tageB);
        QFETCH(QList<int>, danach);
        QFETCH(int, bleibenA);
        QFETCH(int, bleibenB);
        QFETCH(QList<int>, mussBleiben);
        QString fehler;
        for (int t : tageA)
            QVERIFY(sicherungAnlegen(record("A"), 7, SicherungsAktion::Gesendet, jetzt.addDays(t), &fehler));
        for (int t : tageB)
            QVERIFY(sicherungAnlegen(record("B"), 7, SicherungsAktion::Gesendet, jetzt.addDays(t), &fehler));
        QString neu;
        for (int t : danach)
            neu = *sicherungAnlegen(record("A"), 7, SicherungsAktion::Gelesen, jetzt.addDays(t), &fehler);
        QMap<QString, int> anzahl;
        QList<int> tage;
        const QList<Sicherung> liste = sicherungen();
        for (const Sicherung &s : liste) {
            ++anzahl[s.kunde];
            if (s.kunde == QLatin1String("A"))
                tage << int(jetzt.daysTo(s.zeit));
        }
        QCOMPARE(anzahl.value("A"), bleibenA);
        QCOMPARE(anzahl.value("B"), bleibenB);
        for (int t : mussBleiben)
            QVERIFY2(tage.contains(t), qPrintable(QString::number(t)));
        // The one made last is listed first, whatever its time.
        QCOMPARE(liste.constFirst().pfad, neu);
    }

    // The pruning on its own: a clock before the newest backup removes nothing.
    void ausduennenMitUhrDavor()
    {
        QVERIFY(profilSchreiben(gIniPfad, "Main", "Sicherungstage", "0"));
        QString fehler;
        for (int t : {-900, -800, -700, -600, -500, -400, -300, -200, -100, -50, -40, -30})
            QVERIFY(sicherungAnlegen(record("A"), 7, SicherungsAktion::Gesendet, jetzt.addDays(t), &fehler));
        QCOMPARE(sicherungenAusduennen(jetzt.addDays(-31), 365), 0);
        QCOMPARE(sicherungen().size(), 12);
        QCOMPARE(sicherungenAusduennen(jetzt, 365), 2);
    }

    // Listed newest first by the order they were made: several in one
    // second, the hour repeated when the clock goes back, and the names
    // without a number of earlier versions after them, by time and count.
    void reihenfolge()
    {
        QString fehler;
        const QDateTime zwei(QDate(2026, 10, 25), QTime(2, 30));
        QStringList erwartet;
        for (const QDateTime &t : {zwei, zwei, zwei, zwei.addSecs(-20 * 60), zwei.addSecs(-20 * 60)})
            erwartet.prepend(*sicherungAnlegen(record("A"), 7, SicherungsAktion::Gesendet, t, &fehler));
        const QDir ablage(sicherungsOrdner());
        for (const char *alt : {"2026-01-02_10-00-00_A_gesendet.dat", "2026-01-01_10-00-00_A_gesendet-10.dat",
                                "2026-01-01_10-00-00_A_gesendet-2.dat", "2026-01-01_10-00-00_A_gelesen.dat"}) {
            QVERIFY(QFile::copy(erwartet.constFirst(), ablage.filePath(QLatin1String(alt))));
            erwartet << ablage.filePath(QLatin1String(alt));
        }
        QStringList liste;
        for (const Sicherung &s : sicherungen())
            liste << s.pfad;
        QCOMPARE(liste, erwartet);
        // The next one goes on counting.
        const QString weiter = *sicherungAnlegen(record("A"), 7, SicherungsAktion::Gesendet, zwei, &fehler);
        QVERIFY2(QFileInfo(weiter).fileName().startsWith("000006_"), qPrintable(weiter));
    }

    // Backups hold the personal code: the folder is the user's alone
    // (0700), each backup too (0600), whatever the umask allows; a folder
    // and backups from before are tightened when the folder is next used,
    // other files there are left as they are.
    void nurFuerDenBenutzer_data()
    {
        QTest::addColumn<bool>("vorhanden");   // folder and a backup made before, open to all
        QTest::addColumn<bool>("auflisten");   // next use: the list (else a new backup)
        QTest::newRow("new folder") << false << false;
        QTest::newRow("old folder, new backup") << true << false;
        QTest::newRow("old folder, listed") << true << true;
    }
    void nurFuerDenBenutzer()
    {
        QFETCH(bool, vorhanden);
        QFETCH(bool, auflisten);
        const mode_t umaskVorher = ::umask(0022);
        const QDir ablage(sicherungsOrdner());
        QString alt, fremd;
        if (vorhanden) {
            QVERIFY(QDir().mkpath(ablage.path()));
            QVERIFY(::chmod(QFile::encodeName(ablage.path()).constData(), 0755) == 0);
            QString fehler;
            alt = ablage.filePath("000001_2026-12-01_10-00-00_K_gesendet.dat");
            QVERIFY(bytesSicherSchreiben(alt, datenZuBytes(record("K")), &fehler));
            fremd = ablage.filePath("notizen.txt");
            QVERIFY(bytesSicherSchreiben(fremd, "x", &fehler));
            QCOMPARE(modus(alt), 0644);
        }
        QString fehler;
        const QString neu = auflisten ? QString()
                                      : *sicherungAnlegen(record("K"), 7, SicherungsAktion::Gesendet, jetzt, &fehler);
        if (auflisten)
            QCOMPARE(sicherungen().size(), 1);
        ::umask(umaskVorher);
        QCOMPARE(modus(ablage.path()), 0700);
        if (!neu.isEmpty())
            QCOMPARE(modus(neu), 0600);
        if (vorhanden) {
            QCOMPARE(modus(alt), 0600);
            QCOMPARE(modus(fremd), 0644);
        }
    }

    void einstellungen_data()
    {
        QTest::addColumn<QString>("pruefen");
        QTest::addColumn<QString>("tage");
        QTest::addColumn<bool>("an");
        QTest::addColumn<int>("alter");
        QTest::newRow("nicht gesetzt") << QString() << QString() << true << 365;
        QTest::newRow("aus, 30 Tage") << "0" << "30" << false << 30;
        QTest::newRow("an, alle behalten") << "-1" << "0" << true << 0;
        QTest::newRow("Unsinn") << "ja" << "viele" << true << 365;
        QTest::newRow("negativ") << "1" << "-5" << true << 365;
    }
    void einstellungen()
    {
        QFETCH(QString, pruefen);
        QFETCH(QString, tage);
        QFETCH(bool, an);
        QFETCH(int, alter);
        if (!pruefen.isNull())
            QVERIFY(profilSchreiben(gIniPfad, "Main", "Pruefen", pruefen));
        if (!tage.isNull())
            QVERIFY(profilSchreiben(gIniPfad, "Main", "Sicherungstage", tage));
        QCOMPARE(nachProgrammierenPruefen(), an);
        QCOMPARE(sicherungstage(), alter);
        QVERIFY(nachProgrammierenPruefenSchreiben(!an));
        QCOMPARE(nachProgrammierenPruefen(), !an);
    }

    // A folder that cannot be made is reported, not passed over.
    // A backups folder that is a link (to a folder of the user's, to one
    // everybody may write to, to one of another user) or a real folder of
    // another user: no backup there, a message that names it, and the
    // folder is neither listed, restricted nor pruned.
    void fremderOrdner_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("nurRoot");   // another user's folder can only be made by root
        QTest::newRow("a link to a folder of one's own") << "link-eigen" << false;
        QTest::newRow("a link to a folder everybody may write to") << "link-offen" << false;
        QTest::newRow("a link to another user's folder") << "link-fremd" << true;
        QTest::newRow("another user's folder") << "fremd" << true;
    }
    void fremderOrdner()
    {
        QFETCH(QString, art);
        QFETCH(bool, nurRoot);
        if (nurRoot && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir woanders;
        const QString ziel = art == QLatin1String("fremd") ? sicherungsOrdner() : woanders.filePath("ziel");
        QVERIFY(QDir().mkpath(ziel));
        const QByteArray z = QFile::encodeName(ziel);
        QVERIFY(::chmod(z.constData(), art == QLatin1String("link-eigen") ? 0700 : 0777) == 0);
        if (nurRoot)
            QVERIFY(::chown(z.constData(), 65534, 65534) == 0);
        if (art.startsWith(QLatin1String("link")))
            QVERIFY(QFile::link(ziel, sicherungsOrdner()));
        const auto aufraeumen = qScopeGuard([] { QFile::remove(sicherungsOrdner()); });
        const QString alt = QDir(ziel).filePath("000001_2026-12-01_10-00-00_K_gesendet.dat");
        QString fehler;
        QVERIFY(bytesSicherSchreiben(alt, datenZuBytes(record("K")), &fehler));
        QVERIFY(::chmod(QFile::encodeName(alt).constData(), 0644) == 0);
        const int modusVorher = modus(ziel);

        QVERIFY(!sicherungAnlegen(record("K"), 7, SicherungsAktion::Gesendet, jetzt, &fehler));
        QCOMPARE(fehler, LadeText(text::SicherungsordnerFremd).arg(sicherungsOrdner()));
        QVERIFY(sicherungen().isEmpty());
        QCOMPARE(sicherungenAusduennen(jetzt.addYears(10), 1), 0);
        QCOMPARE(QDir(ziel).entryList(QDir::Files), QStringList{QFileInfo(alt).fileName()});
        QCOMPARE(modus(ziel), modusVorher);
        QCOMPARE(modus(alt), 0644);
    }

    void ordnerNichtAnlegbar()
    {
        QFile sperre(QDir(ordner.path()).filePath("backups"));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        QString fehler;
        QVERIFY(!sicherungAnlegen(record("K"), 7, SicherungsAktion::Gesendet, jetzt, &fehler));
        QVERIFY(!fehler.isEmpty());
        sperre.remove();
    }
};

QTEST_GUILESS_MAIN(TestSicherungen)
#include "test_sicherungen.moc"
