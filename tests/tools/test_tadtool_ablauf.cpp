// tadtool ablauf as scripts use it: the statements of every event or of
// one, each with its bases; --json carries the very statements the core
// gives (so the same the check window shows) and the timeline.

#include "core/check/verhalten.h"
#include "core/check/zeitleiste.h"
#include "core/model/dateischreiben.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "tadtoolaufruf.h"
#include "testdaten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace tad;
using namespace tad::test;

// Runs the built tool on one settings file and compares its exit code, standard output and
// standard error with what is expected. The setup slot, which Qt Test calls first, builds a record
// in memory and writes it to a temporary folder; the test slots then only read the record and the
// file. The text tests hold fixed German wording, while the JSON test computes its expected values
// in process from the same record. The remaining tests cover wrong calls and the report that
// includes the check.
class TestTadtoolAblauf : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TADDaten m_daten;

    QString pfad() const { return m_ordner.filePath("anlage.dat"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        // The level 6 here must match the one used for saving and the one in jsonWieDerKern, or
        // the expected statements would come from another vocabulary than the tool's.
        const Vokabular v = vokabularFuer(6, Stringtabelle::eingebaut(), 0);
        m_daten = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
        // Later tests depend on these values: Waehlpause=7 becomes the 7 * 60 seconds in the
        // timeline, and the words Gerät and Notruf become the heard text „Gerät Notruf“. Word
        // numbers are looked up by word, so the fixture does not depend on their position in the
        // table.
        setzen(m_daten,
               QStringLiteral("Rufnummer(1)=0421 1; Rufnummer(2)=01681 2; Nachricht=47*; Schleifenmodus=5,2,1; "
                              "Wahlwiederholung=1; Waehlpause=7; Haupttext=%1,%2,255; Schleifentext=%3,%3,%3")
                   .arg(wortNummer(v.haupt, "Gerät"))
                   .arg(v.nh())
                   .arg(wortNummer(v.schleife, "Notruf")));
        // Prepares the member itself, not a copy, so the record compared later is the one whose
        // bytes go to disk.
        zumSpeichernVorbereiten(m_daten, 6);
        QString fehler;
        // A failure here ends the setup, and Qt Test then skips the test slots instead of running
        // them without a file.
        QVERIFY2(bytesSicherSchreiben(pfad(), datenZuBytes(m_daten), &fehler), qPrintable(fehler));
    }

    void text()
    {
        const Lauf l = tadtool({"ablauf", pfad()});
        QCOMPARE(l.ende, 0);
        QVERIFY2(l.err.isEmpty(), qPrintable(l.err));
        // Keeps lines that begin with a non-space character: indented statements and empty lines
        // drop out, which leaves the event titles in their printed order.
        const QStringList titel = l.out.split('\n').filter(QRegularExpression("^\\S"));
        QCOMPARE(titel, (QStringList{"Alarm an Schleife 1: stiller Alarm mit Sprechweg",
                                     "Alarm an Schleife 2: Sabotageschleife", "Alarm an Schleife 3: 24 h-Schleife",
                                     "Netzausfall", "Scharf- und Unscharfschalten", "Anruf beim Gerät"}));
        // The expected text stops after the first basis and its separator, so the bases that
        // follow are left open.
        QVERIFY2(l.out.contains("   1. Nr. 1 (0421 1): Person, hört „Gerät Notruf“  [Grundlage: Feld „Rufnummer 1“; "),
                 qPrintable(l.out));
        QVERIFY(l.out.contains(
            "   Was eine angerufene Person dabei hört: nicht festgelegt.  [Grundlage: nicht festgelegt]\n"));
    }

    void einEreignis()
    {
        const Lauf l = tadtool({"ablauf", pfad(), "--ereignis", "netz"});
        QCOMPARE(l.ende, 0);
        // The title must be the very first line, with an indented statement directly below it.
        QVERIFY2(l.out.startsWith("Netzausfall\n   "), qPrintable(l.out));
        QVERIFY(l.out.contains("„470“"));
        QVERIFY(!l.out.contains("Schleife 1:"));
    }

    // The JSON statements are those of the core for the same record at the
    // file's level, basis by basis, with the timeline of each event.
    void jsonWieDerKern()
    {
        const Lauf l = tadtool({"ablauf", "--json", pfad()});
        QCOMPARE(l.ende, 0);
        QCOMPARE(l.out.count('\n'), 1);
        const QJsonObject o = QJsonDocument::fromJson(l.out.toUtf8()).object();
        QCOMPARE(o.value("datei").toString(), pfad());
        QCOMPARE(o.value("gFirmware").toInt(), 6);
        const QJsonArray ereignisse = o.value("ereignisse").toArray();
        // QCOMPARE leaves the test on a mismatch, so the index below stays valid in both lists.
        // The size checks for statements and bases do the same for the inner loops.
        QCOMPARE(ereignisse.size(), qsizetype(alleEreignisse().size()));
        const Vokabular v = vokabularFuer(6, Stringtabelle::eingebaut(), 0);
        for (int i = 0; i < ereignisse.size(); ++i) {
            const Ereignis e = alleEreignisse()[i];
            const QJsonObject j = ereignisse.at(i).toObject();
            QCOMPARE(j.value("ereignis").toString(), ereignisName(e));
            QCOMPARE(j.value("titel").toString(), ereignisTitel(m_daten, v, e));
            const QList<Aussage> kern = verhalten(m_daten, v, 6, e);
            const QJsonArray aussagen = j.value("aussagen").toArray();
            QCOMPARE(aussagen.size(), kern.size());
            for (int k = 0; k < kern.size(); ++k) {
                const QJsonObject a = aussagen.at(k).toObject();
                QCOMPARE(a.value("text").toString(), kern.at(k).text);
                QCOMPARE(a.value("schritt").toString(), schrittName(kern.at(k).schritt));
                QCOMPARE(a.value("nicht_festgelegt").toBool(), kern.at(k).nichtFestgelegt());
                const QJsonArray g = a.value("grundlagen").toArray();
                QCOMPARE(g.size(), kern.at(k).grundlagen.size());
                for (int n = 0; n < g.size(); ++n)
                    QCOMPARE(g.at(n).toObject().value("text").toString(), grundlageText(kern.at(k).grundlagen.at(n)));
            }
            // Compares just the number of entries; times are checked below for one of them.
            QCOMPARE(j.value("zeitleiste").toArray().size(), zeitleiste(kern).size());
        }
        // The dial pause of loop 1: a wait of 7 minutes after the trigger delay of 1 s.
        bool pause = false;
        for (const QJsonValue &p : ereignisse.at(0).toObject().value("zeitleiste").toArray()) {
            // A timeline entry names its statement by index into the statements of the same event.
            const QJsonObject a = ereignisse.at(0)
                                      .toObject()
                                      .value("aussagen")
                                      .toArray()
                                      .at(p.toObject().value("aussage").toInt())
                                      .toObject();
            if (a.value("kurz").toString() == "Wählpause") {
                QCOMPARE(p.toObject().value("ab").toInt(), 1);
                // 1 + 7 * 60 = 421, in seconds.
                QCOMPARE(p.toObject().value("bis").toInt(), 1 + 7 * 60);
                QCOMPARE(a.value("zeit").toObject().value("art").toString(), QString("wartezeit"));
                pause = true;
            }
        }
        // Without this flag the loop would pass even if no entry were the dial pause.
        QVERIFY(pause);
    }

    void falscherAufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unbekanntes Ereignis") << QStringList{"--ereignis", "schleife4"} << "Unbekanntes Ereignis";
        // The arguments are appended after the path, so the option comes last and has no value.
        QTest::newRow("Ereignis ohne Wert") << QStringList{"--ereignis"} << "Falscher Aufruf";
        QTest::newRow("zwei Dateien") << QStringList{"zweite.dat"} << "Falscher Aufruf";
    }
    void falscherAufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, meldung);
        const Lauf l = tadtool(QStringList{"ablauf", pfad()} + args);
        QCOMPARE(l.ende, 2);
        QVERIFY2(l.err.contains(meldung), qPrintable(l.err));
        QVERIFY(l.out.isEmpty());
    }

    // The report with the check closes with what the unit does for each event.
    void berichtMitAblauf()
    {
        const Lauf l = tadtool({"report", "--pruefung", pfad()});
        QCOMPARE(l.ende, 0);
        const QStringList z = l.out.split('\n');
        // Searching the list matches whole lines, so each heading must stand alone on its line. A
        // missing heading gives -1, which the next check rejects.
        const int pruefung = int(z.indexOf("Prüfung der Einstellungen")), ablauf = int(z.indexOf("Ablauf bei Alarm"));
        QVERIFY2(pruefung > 0 && ablauf > pruefung, qPrintable(l.out));
        QCOMPARE(z.at(ablauf + 1), QString("Alarm an Schleife 1: stiller Alarm mit Sprechweg"));
        // Searches from the heading onwards, so an equal line earlier in the report would not
        // count.
        QVERIFY(z.mid(ablauf).contains("Anruf beim Gerät"));
    }
};

QTEST_GUILESS_MAIN(TestTadtoolAblauf)
#include "test_tadtool_ablauf.moc"
