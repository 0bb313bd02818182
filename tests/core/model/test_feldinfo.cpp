// What the field table knows of each field beside its layout: ranges,
// the level from which a unit has it, captions and help topics.

#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

#include <QtTest>

using namespace tad;

// Each test asks the table about single fields or walks through all of them with felder(). A new
// field is therefore covered by the walking tests at once, but needs its own rows in the tables of
// stufeHat and aufbauWieDasMitglied.
class TestFeldinfo : public QObject {
    Q_OBJECT
private slots:
    void stufeHat_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("hat");
        // Level 0 stands for an unknown unit. It counts as having Alarmdauer, which level 1 has as
        // well, but not ImpulsdauerR2, which needs level 7.
        QTest::newRow("Alarmdauer, unbekannte Stufe") << "Alarmdauer" << 0 << true;
        QTest::newRow("Alarmdauer, Stufe 1") << "Alarmdauer" << 1 << true;
        // Fields that came later are tried on both sides of their first level: Waehlpause is
        // missing at 5 and present at 6.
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
        // The namespace is needed: inside the class the plain name finds the test slot, which
        // hides the function under test.
        QCOMPARE(tad::stufeHat(*f, stufe), hat);
    }

    // Type, width, count and first index come from the member's declaration.
    void aufbauWieDasMitglied_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("basis");
        QTest::newRow("Text") << "Kennung" << true << 5 << 1 << 0;
        // Ten texts of 40 characters with first index 0, so the valid indices run from 0 to 9.
        // Haupttext below also has ten elements but starts at 1 and ends at 10.
        QTest::newRow("Textfeld ab 0") << "Rufnummer" << true << 40 << 10 << 0;
        QTest::newRow("Byte") << "Scharf" << false << 1 << 1 << 0;
        QTest::newRow("Bytefeld ab 1") << "Haupttext" << false << 1 << 10 << 1;
        QTest::newRow("letztes") << "Reserve2" << false << 1 << 1 << 0;
    }
    void aufbauWieDasMitglied()
    {
        QFETCH(QString, feld);
        QFETCH(bool, text);
        QFETCH(int, breite);
        QFETCH(int, anzahl);
        QFETCH(int, basis);
        const Feld *f = feldNamens(feld);
        QVERIFY(f);
        QCOMPARE(f->typ == FeldTyp::Text, text);
        QCOMPARE(f->breite, breite);
        QCOMPARE(f->anzahl, anzahl);
        QCOMPARE(f->basis, basis);
    }

    void feldVonFindetDasMitglied()
    {
        // Wrapped so that the characters are compared; two plain char pointers would not do as a
        // test of equal names.
        QCOMPARE(QLatin1String(feldVon(&TADDaten::ImpulsdauerR2).name), QLatin1String("ImpulsdauerR2"));
        QCOMPARE(QLatin1String(feldVon(&TADDaten::Rufnummer).name), QLatin1String("Rufnummer"));
        QCOMPARE(QLatin1String(feldVon(&TADDaten::KdKommentar).name), QLatin1String("KdKommentar"));
        // An offset that is not the start of a field gives null, not the field that covers it.
        QVERIFY(!feldBei(1));   // inside Kennung
        QVERIFY(tad::stufeHat(&TADDaten::Waehlpause, 6));
    }

    // The values a fresh record holds are values its editors allow; a
    // wrong range would make a dialog refuse the defaults.
    void vorgabenLiegenImBereich()
    {
        for (const Feld &f : felder()) {
            if (f.typ != FeldTyp::Byte || f.abStufe == kNurDatei)
                continue;
            // byteVorgabe is counted from 0 even for fields whose own first index is 1.
            for (int k = 0; k < f.anzahl; ++k) {
                const int v = f.byteVorgabe[k];
                if (v < 0)
                    continue;   // word numbers from the vocabulary
                // The value in frei may lie outside min to max and is still allowed.
                QVERIFY2((v >= f.min && v <= f.max) || v == f.frei, f.name);
            }
        }
    }

    void beschriftungenStehenInDerTabelle()
    {
        const Stringtabelle &t = Stringtabelle::eingebaut();
        // A field without a caption has 0 here and is passed over.
        for (const Feld &f : felder())
            if (f.text)
                QVERIFY2(t.enthaelt(f.text), f.name);
    }

    void hilfeJeElement()
    {
        const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
        // The topics of this array lie ten apart: element 1 has 900, so element 3 has 900 + 2 * 10
        // = 920.
        QCOMPARE(hilfeThema(verz, 1), 900);
        QCOMPARE(hilfeThema(verz, 3), 920);
        QCOMPARE(hilfeThema(feldVon(&TADDaten::Rufnummer), 7), 220);
    }

    void feldZugriffWieDieMitglieder()
    {
        TADDaten d = leereDaten();
        // 230 is above the 199 a file may bring in, yet it is stored as given: field access
        // applies no limits. Read back as 230, it also shows that the byte is taken as unsigned.
        feldByteSetzen(d, feldVon(&TADDaten::Ausloeseverz), 3, 230);
        QCOMPARE(d.Ausloeseverz(3), quint8(230));
        QCOMPARE(feldByte(d, feldVon(&TADDaten::Ausloeseverz), 3), 230);
        feldTextSetzen(d, feldVon(&TADDaten::Rufnummer), 9, QStringLiteral("0421 55*"));
        QCOMPARE(d.Rufnummer(9).str(), QStringLiteral("0421 55*").leftJustified(40));
        QCOMPARE(feldText(d, feldVon(&TADDaten::Rufnummer), 9), d.Rufnummer(9).str());
        // The neighbour in front still holds 40 zero characters, so writing element 9 filled its
        // own 40 places with blanks and did not reach back.
        QCOMPARE(d.Rufnummer(8).str(), QString(40, QLatin1Char('\0')));
    }
};

QTEST_MAIN(TestFeldinfo)
#include "test_feldinfo.moc"
