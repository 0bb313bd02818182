// Fields as people read them (labels, values in the editors' words) and
// two records compared element by element.

#include "core/model/stringtabelle.h"
#include "core/model/vergleich.h"
#include "testdaten.h"

#include <QSet>
#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Level 7 is the usual vocabulary here; levels 5 and 3 are used where the level itself makes the
// difference.
Vokabular vok(int stufe) { return vokabularFuer(stufe, Stringtabelle::eingebaut(), 0); }
TADDaten frisch() { return standardDaten(vok(7).nh(), vok(7).ns(), QStringLiteral("Kunde"), QStringLiteral("4729")); }
// Pairs a field with an index. A negative index stands for the field's own first index, which
// suits fields that hold a single value; the name has to be one that feldNamens finds, because
// basis is read from the result.
FeldElement element(const char *name, int index)
{
    const Feld *f = feldNamens(QLatin1String(name));
    return {f, index < 0 ? f->basis : index};
}
} // namespace

class TestVergleich : public QObject {
    Q_OBJECT
private slots:
    void anzeige_data()
    {
        // The setzen column holds assignments in the form Name=value or Name(index)=value,
        // separated by semicolons. An empty string leaves the standard record as it is.
        QTest::addColumn<QString>("setzen");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Zeit in s") << "Alarmdauer=20" << "Alarmdauer" << -1 << "Alarmdauer" << "20 s";
        QTest::newRow("Zeit in min") << "Netzausfallverz=120" << "Netzausfallverz" << -1
                                     << "Netzausfallmeldeverzögerung" << "120 min";
        QTest::newRow("Rufnummer mit Index") << "Rufnummer(3)=0711 123*" << "Rufnummer" << 3 << "Rufnummer 3"
                                             << "0711 123*";
        QTest::newRow("leere Rufnummer") << "" << "Rufnummer" << 0 << "Rufnummer 0" << "(leer)";
        QTest::newRow("Relais 2 Gehtest") << "Relais2=0" << "Relais2" << -1 << "Relais 2"
                                          << "für Alarmanlage, schaltet wenn unscharf (Gehtest)";
        QTest::newRow("Relais 2 fern") << "Relais2=2" << "Relais2" << -1 << "Relais 2" << "für Fernschaltung";
        QTest::newRow("Schleifenmodus") << "Schleifenmodus(2)=5" << "Schleifenmodus" << 2 << "Alarmschleife 2"
                                        << "stiller Alarm mit Sprechweg";
        // Mode 9 has no wording, so the bare number is shown instead of an empty value.
        QTest::newRow("fremder Modus als Zahl") << "Schleifenmodus(1)=9" << "Schleifenmodus" << 1
                                                << "Alarmschleife 1" << "9";
        QTest::newRow("Wählart") << "Waehlart=2" << "Waehlart" << -1 << "Wählart"
                                 << "Betrieb an TK-Anlage ohne Wähltonerkennung";
        // The record stores one ring less than is shown: 7 reads as 8 rings, and 0 in the next row
        // as 1, with the singular word.
        QTest::newRow("Rufe") << "RufannahmeRufe=7" << "RufannahmeRufe" << -1 << "Rufe bis zur Rufannahme"
                              << "8 Rufen";
        QTest::newRow("ein Ruf") << "RufannahmeRufe=0" << "RufannahmeRufe" << -1 << "Rufe bis zur Rufannahme"
                                 << "1 Ruf";
        QTest::newRow("gesperrt") << "Aktivierungscode=g" << "Aktivierungscode" << -1 << "Aktivierungscode"
                                  << "gesperrt";
        QTest::newRow("Taste") << "Bestaetigungscode=5" << "Bestaetigungscode" << -1 << "Bestätigungscode" << "5";
        QTest::newRow("Schalter") << "Wahlwiederholung=1" << "Wahlwiederholung" << -1 << "Wahlwiederholung"
                                  << "ein";
        QTest::newRow("scharf") << "Scharf=1" << "Scharf" << -1 << "Scharf" << "ein";
        QTest::newRow("Auslösung") << "Ausloesung(3)=1" << "Ausloesung" << 3 << "Auslösung Schleife 3"
                                   << "Zustandsauslösung";
        // Word numbers in the record start at 1 while the list starts at 0, so number 1 is
        // haupt.at(0).
        QTest::newRow("Wort Haupttext") << "Haupttext(1)=1" << "Haupttext" << 1 << "Haupttext 1"
                                        << vok(7).haupt.at(0);
        // 255 marks a position of the main text that holds no word.
        QTest::newRow("unbenutzte Position") << "Haupttext(2)=255" << "Haupttext" << 2 << "Haupttext 2" << "(leer)";
        // Nothing is set here: the standard record already points loop text 1 at the last loop
        // word.
        QTest::newRow("letztes Schleifenwort") << "" << "Schleifentext" << 1 << "Text Schleife 1"
                                               << vok(7).schleife.last();
        QTest::newRow("Code verdeckt") << "CodeNeu=1234" << "CodeNeu" << -1 << "persönliche Codenummer neu"
                                       << "••••";
        QTest::newRow("Kunde") << "KdOrt=Ulm" << "KdOrt" << -1 << "Ort" << "Ulm";
    }
    void anzeige()
    {
        QFETCH(QString, setzen);
        QFETCH(QString, feld);
        QFETCH(int, index);
        QFETCH(QString, bezeichnung);
        QFETCH(QString, wert);
        TADDaten d = frisch();
        // The qualifier is needed because the fetched string setzen hides the function of the same
        // name.
        test::setzen(d, setzen);
        // The Latin-1 copy lives only until the end of this statement. That is enough, as
        // element() uses the name for the lookup and returns the field found, not the name.
        const FeldElement e = element(feld.toLatin1().constData(), index);
        QCOMPARE(feldBezeichnung(e), bezeichnung);
        QCOMPARE(feldAnzeige(d, e, vok(7)), wert);
    }

    // A row must name its element unambiguously, or a difference could not
    // be found in the dialogs.
    void bezeichnungenEindeutig()
    {
        // Collects the labels seen so far, so an index missing from a label shows up as a
        // duplicate on the second element of that field.
        QSet<QString> gesehen;
        for (const FeldElement &e : feldElemente()) {
            const QString b = feldBezeichnung(e);
            QVERIFY2(!b.isEmpty() && !gesehen.contains(b), qPrintable(b));
            QVERIFY2(e.feld->text || e.feld->bezeichnung, e.feld->name);
            gesehen.insert(b);
        }
    }

    void vergleichListetGenauDieUnterschiede()
    {
        TADDaten a = frisch(), b = frisch();
        // Both records start out equal, so these four assignments are the only differences the
        // comparison can find.
        setzen(b, "Alarmdauer=30; Rufnummer(3)=0711; CodeNeu=1111; KdOrt=Ulm");
        const QList<VergleichsZeile> z = vergleichen(a, vok(7), b, vok(7));
        QStringList verschieden;
        for (const VergleichsZeile &r : z)
            if (!r.gleich)
                verschieden << r.feld;
        // The rows come in the order of the comparison, not of the assignments: Ort was set last
        // and is listed first. The code counts as different although its value is displayed
        // masked.
        QCOMPARE(verschieden, (QStringList{"Ort", "Rufnummer 3", "Alarmdauer", "persönliche Codenummer neu"}));
        // Equal elements get a row too, so the list is as long as the element list whatever the
        // records hold.
        QCOMPARE(z.size(), feldElemente().size());
        QVERIFY(!gleich(z));
        QVERIFY(gleich(vergleichen(a, vok(7), a, vok(7))));
    }

    // What a level-5 unit holds leaves out the fields it lacks.
    void nachStufe()
    {
        TADDaten a = frisch(), b = frisch();
        setzen(b, "ImpulsdauerR2=9; Waehlpause=3; KdName=X");
        // Passing at level 5 requires all three changed fields to drop out. The check at level 7
        // needs just one of them to count.
        QVERIFY(gleich(vergleichen(a, vok(5), b, vok(5), 5)));
        QVERIFY(!gleich(vergleichen(a, vok(7), b, vok(7), 7)));
    }

    // The same number is another word in the older vocabulary.
    void gleicheNummerAndererWortschatz()
    {
        TADDaten a = frisch();
        setzen(a, "Haupttext(1)=3");
        // The same record stands on both sides, so only the word lists can make a difference. The
        // standard loop texts hold 32, which is "kein Text" among the 32 words of level 7, while
        // level 3 has just 26 words.
        const QList<VergleichsZeile> z = vergleichen(a, vok(7), a, vok(3));
        QVERIFY(!gleich(z));
    }

    void alsText()
    {
        TADDaten a = frisch(), b = frisch();
        setzen(a, "CodeNeu=1234");
        setzen(b, "Alarmdauer=5; CodeNeu=9876");
        // The last argument limits the text to rows that differ. Record a keeps the standard alarm
        // time of 20 s, so two rows remain, alarm time and code, which with the heading make three
        // lines.
        const QString t = vergleichAlsText(vergleichen(a, vok(7), b, vok(7)), "A.dat", "B.dat", true);
        const QStringList zeilen = t.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 3);
        QVERIFY(zeilen.at(0).startsWith("Feld"));
        QVERIFY(zeilen.at(1).contains("20 s") && zeilen.at(1).contains("5 s"));
        // Columns line up: the second column starts at the same place.
        QCOMPARE(zeilen.at(0).indexOf("A.dat"), zeilen.at(1).indexOf("20 s"));
        // The differing code has its row, but neither of the two values may be readable in it.
        QVERIFY(!t.contains("1234") && !t.contains("9876"));
    }
};

QTEST_GUILESS_MAIN(TestVergleich)
#include "test_vergleich.moc"
