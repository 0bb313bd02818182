// Automatic backups: what is stored, how it is listed, what pruning
// removes, and the two program settings of the check after programming.

#include "core/model/einstellungsdatei.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/sicherungen.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    QStringList namen() const { return QDir(sicherungsOrdner()).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        qputenv("TAD_PROGRAMMORDNER", ordner.path().toLocal8Bit());
        QDir(sicherungsOrdner()).removeRecursively();
        gIniPfad = ordner.filePath(QStringLiteral("tad-remote.ini"));
        QFile::remove(gIniPfad);
    }

    void anlegenUndAuflisten()
    {
        QCOMPARE(sicherungsOrdner(), QDir(ordner.path()).filePath("backups"));
        QString fehler;
        const TADDaten d = record(QStringLiteral("Lager Nord/Süd"));
        const std::optional<QString> pfad = sicherungAnlegen(d, 5, SicherungsAktion::Gelesen, jetzt, &fehler);
        QVERIFY2(pfad, qPrintable(fehler));
        QCOMPARE(namen(), QStringList{"2026-12-22_10-30-05_Lager_Nord_Süd_gelesen.dat"});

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
                QCOMPARE(aktionsText(s.aktion), LadeText(9893));
            }
        QCOMPARE(gelesen, 1);
    }

    // Only backups older than the setting go; files of other names, and
    // a damaged one that is not listed, are never touched by the pruning
    // unless their name says they are old backups.
    void ausduennen()
    {
        QString fehler;
        for (int tage : {400, 31, 29, 0})
            QVERIFY(sicherungAnlegen(record(QStringLiteral("K")), 7, SicherungsAktion::Gesendet,
                                     jetzt.addDays(-tage), &fehler));
        QFile fremd(QDir(sicherungsOrdner()).filePath("2020-01-01_notizen.dat"));
        QVERIFY(fremd.open(QIODevice::WriteOnly));
        fremd.close();
        // The creation above already removed the one of 400 days (365).
        QCOMPARE(sicherungen().size(), 3);
        QCOMPARE(sicherungenAusduennen(jetzt, 30), 1);
        QStringList uebrig;
        for (const Sicherung &s : sicherungen())
            uebrig << s.zeit.toString("yyyy-MM-dd");
        QCOMPARE(uebrig, (QStringList{"2026-12-22", "2026-11-23"}));
        QVERIFY(fremd.exists());
        QCOMPARE(sicherungenAusduennen(jetzt, 0), 0);
        QCOMPARE(sicherungen().size(), 2);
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
