// The check after programming against the simulated unit: a unit that took
// the key sequence reads back as geraeteBild says, at every level; a unit
// that stores one field wrong shows exactly that field.

#include "core/link/datenblock.h"
#include "core/link/programmieren.h"
#include "core/link/pruefung.h"
#include "simulator/simulator.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Programs the simulated unit with d and reads it back.
TADDaten programmiertUndGelesen(Simulator &s, const TADDaten &d, int stufe, const Vokabular &v)
{
    // The code is fixed here, so a caller must build its Simulator with "1234". The reply is
    // dropped; the first check is the "G" after the key string.
    s.empfangen(QByteArray("P1234"));
    const QByteArray antwort = s.empfangen(lokalerTastenstring(d, stufe, v.haupt, v.schleife).text);
    // QVERIFY returns without a value and cannot stand in a function that returns a record, so a
    // failure here ends the whole test program through qFatal.
    if (antwort != "G")
        qFatal("the unit did not take the key string");
    const BlockErgebnis e = datenAuswerten(s.empfangen('S'), d, stufe, v.nh(), v.ns());
    if (e.status != BlockStatus::Ok)
        qFatal("no block");
    return e.daten;
}

// Gives one text for each unequal row, the sent value left of the bar and the read one right of
// it. An empty list means agreement, and a failed QCOMPARE on the list names the field.
QStringList verschieden(const QList<VergleichsZeile> &z)
{
    QStringList out;
    for (const VergleichsZeile &r : z)
        if (!r.gleich)
            out << r.feld + ": " + r.links + " | " + r.rechts;
    return out;
}
} // namespace

class TestPruefung : public QObject {
    Q_OBJECT
private slots:
    void genaueEinheit_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("aenderung");
        // Rufnummer(1) has blanks on purpose: the unit keeps numbers without them, so the compare
        // must expect 07111234. CodeNeu differs from the unit's first code 1234, so a change of
        // code is covered too.
        const QString viel = "Rufnummer(1)=0711 12 34; Rufnummer(0)=110*; Nummernzuordnung=1; Waehlverfahren=0; "
                             "Waehlart=2; RufannahmeRufe=3; Relais1=1; Relais2=0; Ausloeseverz=5,6,7; "
                             "Alarmdauer=45; Scharfschaltverz=30; Netzausfallverz=60; Schleifenmodus=1,2,3; "
                             "Haupttext=3,4,255,7; Schleifentext=2,3,4; Nachricht=12 3*; Aktivierungscode=5; "
                             "Bestaetigungscode=g; CodeNeu=9876; KdName=Meier; Scharf=1";
        for (int stufe : {3, 4, 5, 6, 7})
            QTest::addRow("Stufe %d", stufe) << stufe << viel;
        QTest::newRow("Stufe 7 mit allem") << 7 << viel + "; Waehlpause=9; ScharfMeldung=1; Wahlwiederholung=1; "
                                                          "Ausloesung=1,0,1; ImpulsdauerR2=8; Schleifenmodus=5,4,3";
        QTest::newRow("Stufe 6 Wählpause") << 6 << "Waehlpause=3; Wahlwiederholung=1; ScharfMeldung=1";
    }
    void genaueEinheit()
    {
        QFETCH(int, stufe);
        QFETCH(QString, aenderung);
        const Vokabular v = vokabularFuer(stufe, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "1234");
        setzen(d, aenderung);
        // Each row gets a fresh unit, so no settings of an earlier row can hide a field that was
        // not sent.
        Simulator s(stufe, "1234");
        const TADDaten gelesen = programmiertUndGelesen(s, d, stufe, v);
        const QList<VergleichsZeile> z = pruefungsZeilen(d, gelesen, stufe, v);
        QCOMPARE(verschieden(z), QStringList());
        // The overall verdict must match the row by row result above.
        QVERIFY(gleich(z));
        // Only what the level carries is compared.
        for (const VergleichsZeile &r : z)
            QVERIFY(stufeHat(*r.element.feld, stufe));
    }

    void einFeldFalsch()
    {
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "1234");
        Stoerungen st;
        st.einFeldFalsch = true;
        Simulator s(7, "1234", st);
        const QList<VergleichsZeile> z = pruefungsZeilen(d, programmiertUndGelesen(s, d, 7, v), 7, v);
        // Nothing is set after standardDaten, so the 20 s is its default for Alarmdauer; the
        // disturbed unit gives back 21 s. A new default changes this text.
        QCOMPARE(verschieden(z), QStringList{"Alarmdauer: 20 s | 21 s"});
    }

    // The unit's view of a record: numbers without blanks, both codes the new one.
    void geraeteBildWieDieEinheit()
    {
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "1234");
        // The two codes differ, so CodeAlt reading 2468 below proves that the new code replaced
        // 1234.
        setzen(d, "Rufnummer(2)=0711 55; CodeNeu=2468; CodeAlt=1234");
        const TADDaten b = geraeteBild(d, 7, v);
        // trimmed() takes blanks from the ends only, so one left inside the number would still
        // fail.
        QCOMPARE(b.Rufnummer(2).trimmed(), QStringLiteral("071155"));
        QCOMPARE(b.CodeAlt.trimmed(), QStringLiteral("2468"));
        QCOMPARE(b.KdBezeichnung.trimmed(), QStringLiteral("Kunde"));
    }
};

// Runs on a QCoreApplication, without a display. The moc include must follow the class, as
// Q_OBJECT stands in a source file.
QTEST_GUILESS_MAIN(TestPruefung)
#include "test_pruefung.moc"
