// What the field table knows of each field beside its layout: ranges,
// the level from which a unit has it, captions and help topics.

#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

#include <QtTest>

using namespace tad;

class TestFeldinfo : public QObject {
    Q_OBJECT
private slots:
    void stufeHat_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("hat");
        QTest::newRow("Alarmdauer, unbekannte Stufe") << "Alarmdauer" << 0 << true;
        QTest::newRow("Alarmdauer, Stufe 1") << "Alarmdauer" << 1 << true;
        QTest::newRow("Wählpause, Stufe 5") << "Waehlpause" << 5 << false;
        QTest::newRow("Wählpause, Stufe 6") << "Waehlpause" << 6 << true;
        QTest::newRow("Wahlwiederholung, Stufe 5") << "Wahlwiederholung" << 5 << false;
        QTest::newRow("Scharfmeldung, Stufe 6") << "ScharfMeldung" << 6 << true;
        QTest::newRow("Auslösung, Stufe 5") << "Ausloesung" << 5 << false;
        QTest::newRow("Impulsdauer, Stufe 6") << "ImpulsdauerR2" << 6 << false;
        QTest::newRow("Impulsdauer, Stufe 7") << "ImpulsdauerR2" << 7 << true;
        QTest::newRow("Impulsdauer, unbekannte Stufe") << "ImpulsdauerR2" << 0 << false;
        QTest::newRow("Kundendaten nie im Gerät") << "KdName" << 7 << false;
        QTest::newRow("Kennung nie im Gerät") << "Kennung" << 7 << false;
        QTest::newRow("Dateistufe nie im Gerät") << "FirmwareDatei" << 7 << false;
    }
    void stufeHat()
    {
        QFETCH(QString, feld);
        QFETCH(int, stufe);
        QFETCH(bool, hat);
        const Feld *f = feldNamens(feld);
        QVERIFY(f);
        QCOMPARE(tad::stufeHat(*f, stufe), hat);
    }

    void feldVonFindetDasMitglied()
    {
        QCOMPARE(QLatin1String(feldVon(&TADDaten::ImpulsdauerR2).name), QLatin1String("ImpulsdauerR2"));
        QCOMPARE(QLatin1String(feldVon(&TADDaten::Rufnummer).name), QLatin1String("Rufnummer"));
        QCOMPARE(QLatin1String(feldVon(&TADDaten::KdKommentar).name), QLatin1String("KdKommentar"));
        QVERIFY(!feldBei(1));   // inside Kennung
        QVERIFY(tad::stufeHat(&TADDaten::Waehlpause, 6));
    }

    // The values a fresh record holds are values its editors allow; a
    // wrong range would make a dialog refuse the defaults.
    void vorgabenLiegenImBereich()
    {
        for (const Feld &f : felder()) {
            if (f.typ != FeldTyp::Byte || f.info.abStufe == kNurDatei)
                continue;
            for (int k = 0; k < f.anzahl; ++k) {
                const int v = f.byteVorgabe[k];
                if (v < 0)
                    continue;   // word numbers from the vocabulary
                QVERIFY2(v >= f.info.min && v <= f.info.max, f.name);
            }
        }
    }

    void beschriftungenStehenInDerTabelle()
    {
        const Stringtabelle &t = Stringtabelle::eingebaut();
        for (const Feld &f : felder())
            if (f.info.text)
                QVERIFY2(t.enthaelt(f.info.text), f.name);
    }

    void hilfeJeElement()
    {
        const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
        QCOMPARE(hilfeThema(verz, 1), 900);
        QCOMPARE(hilfeThema(verz, 3), 920);
        QCOMPARE(hilfeThema(feldVon(&TADDaten::Rufnummer), 7), 220);
    }

    void feldZugriffWieDieMitglieder()
    {
        TADDaten d = leereDaten();
        feldByteSetzen(d, feldVon(&TADDaten::Ausloeseverz), 3, 230);
        QCOMPARE(d.Ausloeseverz(3), quint8(230));
        QCOMPARE(feldByte(d, feldVon(&TADDaten::Ausloeseverz), 3), 230);
        feldTextSetzen(d, feldVon(&TADDaten::Rufnummer), 9, QStringLiteral("0421 55*"));
        QCOMPARE(d.Rufnummer(9).str(), QStringLiteral("0421 55*").leftJustified(40));
        QCOMPARE(feldText(d, feldVon(&TADDaten::Rufnummer), 9), d.Rufnummer(9).str());
        QCOMPARE(d.Rufnummer(8).str(), QString(40, QLatin1Char('\0')));
    }
};

QTEST_MAIN(TestFeldinfo)
#include "test_feldinfo.moc"
