// The firmware warning names each setting a change of level changes or
// drops, before anything changes: checked against the record that the real
// conversion leaves behind, with a simulated unit on a pseudo-terminal.

#include "umgebung.h"
#include "testdaten.h"
#include "core/link/stufenwechsel.h"
#include "core/model/stringtabelle.h"
#include "core/model/vergleich.h"
#include "gui/link/linkbefehle.h"

#include <QSet>
#include <QtTest>

using namespace tad;
using namespace tad::test;
using namespace tad::ui;

namespace {
enum Lage { Senden, Editor, Laden };

// The lines of the change list in a warning text ("   Feld: ...").
QStringList listenZeilen(const QString &text)
{
    QStringList out;
    bool drin = false;
    for (const QString &z : text.split(QLatin1Char('\n'))) {
        if (z == LadeText(text::StufenwechselUeberschrift)) {
            drin = true;
            continue;
        }
        if (drin && !z.startsWith(QStringLiteral("   ")))
            break;
        if (drin)
            out << z;
    }
    return out;
}
} // namespace

class TestStufenwechsel : public QObject {
    Q_OBJECT
private slots:
    void liste_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("nach");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("entfallen");   // fields the new level lacks, unchanged in the record
        const QString alles = "Ausloesung=0,1,0; ScharfMeldung=1; Waehlpause=3; Wahlwiederholung=1; ImpulsdauerR2=4; "
                              "Schleifenmodus=5,4,3; Haupttext=1,2,31,32,255; Schleifentext=5,32,31";
        QTest::newRow("senden 7 an 5") << int(Senden) << 7 << 5 << alles
                                       << QStringList{"Wählpause", "Wahlwiederholung", "Auslösung Schleife 2", "Impulsdauer Relais 2 (Gehtest)"};
        QTest::newRow("senden 7 an 3") << int(Senden) << 7 << 3 << alles
                                       << QStringList{"Wählpause", "Wahlwiederholung", "Auslösung Schleife 2", "Impulsdauer Relais 2 (Gehtest)"};
        QTest::newRow("senden 7 an 6") << int(Senden) << 7 << 6 << alles
                                       << QStringList{"Impulsdauer Relais 2 (Gehtest)"};
        QTest::newRow("Editor 5 an 7: nichts fällt weg") << int(Editor) << 5 << 7 << "Schleifenmodus=5,4,3"
                                                         << QStringList{};
        QTest::newRow("Laden 7 an 4") << int(Laden) << 7 << 4 << alles
                                      << QStringList{"Wählpause", "Wahlwiederholung", "Auslösung Schleife 2", "Impulsdauer Relais 2 (Gehtest)"};
    }
    void liste()
    {
        QFETCH(int, lage);
        QFETCH(int, von);
        QFETCH(int, nach);
        QFETCH(QString, record);
        QFETCH(QStringList, entfallen);
        Umgebung u;
        u.geraet(nach);
        zustand().portSetzen(1);
        zustand().firmwareSetzen(quint8(von));
        setzen(record);
        const QString datei = u.ordner.filePath(QStringLiteral("anlage.dat"));
        if (lage == Laden) {
            QString fehler;
            QVERIFY(DateiSpeichern(datei, &fehler));
        }
        const TADDaten vorher = Daten;
        const Vokabular vokVorher = zustand().vokabular();
        bool unveraendertBeiWarnung = false;
        // Until the warning has been seen the old level stands; for a file
        // that is its own (saved at von).
        u.dialoge.beiMeldung = [&] { unveraendertBeiWarnung = Daten == vorher && gFirmware == von; };

        switch (Lage(lage)) {
        case Senden: QVERIFY(!firmwareVorSenden()); break;
        case Editor: firmwareBeimEditor(); break;
        case Laden: QCOMPARE(DateiLaden(datei, firmwareLadeAblauf()).status, LadeStatus::Ok); break;
        }
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(unveraendertBeiWarnung);
        QCOMPARE(int(gFirmware), nach);

        // Expected: every element the conversion changed, with its value
        // after it, and the fields the new level lacks.
        QStringList erwartet;
        for (const VergleichsZeile &z : vergleichen(vorher, vokVorher, Daten, zustand().vokabular())) {
            if (z.element.feld == &feldVon(&TADDaten::FirmwareDatei))
                continue;   // the file's level is the record's, not the unit's
            if (!z.gleich)
                erwartet << LadeText(text::StufenwechselZeile).arg(z.feld, z.links, z.rechts);
            else if (entfallen.contains(z.feld))
                erwartet << LadeText(text::StufenwechselZeile).arg(z.feld, z.links, LadeText(text::Entfaellt));
        }
        QCOMPARE(listenZeilen(u.dialoge.meldungen.at(0).text), erwartet);
        QCOMPARE(erwartet.isEmpty(), lage == Editor);
        // The two level lines still end the text.
        QVERIFY(u.dialoge.meldungen.at(0).text.endsWith(LadeText(text::FirmwareAngeschlossen) + QString::number(nach)));
    }

    // 7 to 5 in detail: the trigger kinds and the arm report that change,
    // the fields a level-5 unit does not have, and nothing else.
    void siebenAufFuenf()
    {
        TADDaten d = standardDaten(32, 32, QStringLiteral("Kunde"), QStringLiteral("4729"));
        setzen(d, "Ausloesung=0,1,0; ScharfMeldung=1; Alarmdauer=50");
        const Vokabular v7 = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        const Vokabular v5 = vokabularFuer(5, Stringtabelle::eingebaut(), 0);
        QStringList felder;
        for (const VergleichsZeile &z : stufenwechsel(d, 7, v7, 5, v5, true))
            felder << z.feld;
        QCOMPARE(felder, (QStringList{"Wählpause", "Scharf- / Unscharfmeldung via Telefon", "Wahlwiederholung",
                                      "Auslösung Schleife 1", "Auslösung Schleife 2", "Auslösung Schleife 3", "Impulsdauer Relais 2 (Gehtest)"}));
        QVERIFY(stufenwechsel(d, 7, v7, 0, v7, true).isEmpty());
    }
};

QTEST_MAIN(TestStufenwechsel)
#include "test_stufenwechsel.moc"
