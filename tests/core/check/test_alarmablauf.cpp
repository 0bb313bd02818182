// What the unit does on an alarm, in words: the dialled numbers in order,
// who each reaches, what they hear or receive, and where dialling ends.

#include "core/check/alarmablauf.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Built once, for level 7, and used by the rows and the test alike, so word numbers written into a
// record mean the same words when it is read. The rows for levels 5 and 6 use it too; only the
// level given to alarmAblauf changes.
const Vokabular &vokabular()
{
    static const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    return v;
}
} // namespace

class TestAlarmablauf : public QObject {
    Q_OBJECT
private slots:
    // Each row changes a standard record with "field=value" parts separated by semicolons. The
    // loop counts from 1, and the title and lines are compared whole, so any change of wording
    // shows up here.
    void ablauf_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("schleife");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");
        const Vokabular &v = vokabular();
        // Word numbers are looked up by the word, which keeps the rows independent of their order
        // in the vocabulary. The entry nh() marks the place where the loop's word is spoken: loop
        // 1 gives "Gerät meldet Einbruch". The entry ns() stands for no word, so loop 2 gives
        // "Gerät meldet". The 255 ends the main text.
        const QString texte = QStringLiteral("Haupttext=%1,%2,%3,255; Schleifentext=%4,%5,%6")
                                  .arg(wortNummer(v.haupt, "Gerät")).arg(wortNummer(v.haupt, "meldet")).arg(v.nh())
                                  .arg(wortNummer(v.schleife, "Einbruch")).arg(v.ns())
                                  .arg(wortNummer(v.schleife, "Feuer"));
        // One number of each kind: a plain one is a person, a trailing * a control centre, 01681 a
        // Scall pager and 0168 a Cityruf pager. In the message the blanks drop out and * becomes
        // the loop number, so "47 11 *" is 47111 for loop 1.
        const QString nummern = "Rufnummer(1)=0421 123456; Rufnummer(2)=0421 99887*; Rufnummer(3)=01681 234; "
                                "Rufnummer(4)=0168 9; Nachricht=47 11 *; Ausloeseverz=5,6,7; ";
        QTest::newRow("alle Nummern, Alarmschleife")
            << nummern + texte << 7 << 1 << "Schleife 1: Alarmschleife (nur wenn das Gerät scharf ist)"
            << QStringList{"Nach 5 s Auslöseverzögerung wählt das Gerät der Reihe nach:",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet Einbruch“",
                           "2. Nr. 2 (0421 99887*): Leitstelle, erhält die Nachricht „47111“",
                           "3. Nr. 3 (01681 234): Funkruf (Scall), erhält die Nachricht „47111“",
                           "4. Nr. 4 (0168 9): Funkruf (Cityruf), erhält die Nachricht „47111“",
                           "Nr. 5 ist leer: danach wählt das Gerät nicht weiter.",
                           "Der Angerufene bestätigt den Empfang mit einer beliebigen Taste."};
        // Loop 2 takes the second delay, 6 s, and the message ends in 2. The confirmation code 5
        // turns "any key" into that key.
        QTest::newRow("kein Text: nur der Haupttext, Schleifennummer in der Nachricht")
            << nummern + texte + "; Bestaetigungscode=5" << 7 << 2 << "Schleife 2: Sabotageschleife (scharf und unscharf)"
            << QStringList{"Nach 6 s Auslöseverzögerung wählt das Gerät der Reihe nach:",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet“",
                           "2. Nr. 2 (0421 99887*): Leitstelle, erhält die Nachricht „47112“",
                           "3. Nr. 3 (01681 234): Funkruf (Scall), erhält die Nachricht „47112“",
                           "4. Nr. 4 (0168 9): Funkruf (Cityruf), erhält die Nachricht „47112“",
                           "Nr. 5 ist leer: danach wählt das Gerät nicht weiter.",
                           "Der Angerufene bestätigt den Empfang mit der Taste „5“."};
        // With one group per loop, loop 3 dials 7, 8, 9 and then 0. All four are filled, so no
        // line names an empty number as the end.
        QTest::newRow("je Schleife, Wiederholung ab Stufe 6")
            << "Nummernzuordnung=1; Rufnummer(7)=0421 7; Rufnummer(8)=0421 8; Rufnummer(9)=0421 9; Rufnummer(0)=0421 0; "
               "Haupttext=255; Bestaetigungscode=g; Wahlwiederholung=1; Waehlpause=12; Schleifenmodus=3,2,5"
            << 6 << 3 << "Schleife 3: stiller Alarm mit Sprechweg"
            << QStringList{"Nach 1 s Auslöseverzögerung wählt das Gerät der Reihe nach:",
                           "1. Nr. 7 (0421 7): Person, hört nichts", "2. Nr. 8 (0421 8): Person, hört nichts",
                           "3. Nr. 9 (0421 9): Person, hört nichts", "4. Nr. 0 (0421 0): Person, hört nichts",
                           "Danach wählt das Gerät nicht weiter.",
                           "Danach beginnt es nach 12 min Wählpause wieder von vorn, bis der Alarm an einer Nummer bestätigt wird.",
                           "Eine Empfangsbestätigung ist nicht möglich (Bestätigungscode gesperrt)."};
        // Redialling is switched on, but at level 5 the expected lines do not mention it. The
        // empty message does no harm, as only a person is called.
        QTest::newRow("Wiederholung unter Stufe 6 unbekannt")
            << "Rufnummer(1)=1; Wahlwiederholung=1; Nachricht=" << 5 << 1 << "Schleife 1: Alarmschleife (nur wenn das Gerät scharf ist)"
            << QStringList{"Nach 1 s Auslöseverzögerung wählt das Gerät der Reihe nach:",
                           "1. Nr. 1 (1): Person, hört nichts", "Nr. 2 ist leer: danach wählt das Gerät nicht weiter.",
                           "Der Angerufene bestätigt den Empfang mit einer beliebigen Taste."};
        // Number 2 is filled but lies behind the empty number 1, so a single line replaces the
        // whole sequence, the delay included.
        QTest::newRow("leere erste Nummer") << "Rufnummer(2)=0421 2" << 7 << 1
                                            << "Schleife 1: Alarmschleife (nur wenn das Gerät scharf ist)"
                                            << QStringList{"Das Gerät wählt keine Nummer: Nr. 1 ist leer."};
        // No person is called, so the line about confirming is absent.
        QTest::newRow("Leitstelle ohne Nachricht") << "Rufnummer(1)=0421 9*" << 7 << 3 << "Schleife 3: 24 h-Schleife (scharf und unscharf)"
            << QStringList{"Nach 1 s Auslöseverzögerung wählt das Gerät der Reihe nach:",
                           "1. Nr. 1 (0421 9*): Leitstelle, erhält keine Nachricht (sie ist leer)",
                           "Nr. 2 ist leer: danach wählt das Gerät nicht weiter."};
        // Mode 0 leaves only the title; the filled number 1 plays no part.
        QTest::newRow("inaktiv") << "Rufnummer(1)=1; Schleifenmodus=0,2,1" << 7 << 1
                                 << "Schleife 1: Schleife inaktiv – meldet nichts." << QStringList{};
    }
    void ablauf()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, stufe);
        QFETCH(int, schleife);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        const Vokabular &v = vokabular();
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
        setzen(d, aenderung);
        const QList<AblaufSchleife> a = alarmAblauf(d, v, stufe);
        // All three loops are expected whatever the row changes. A failed QCOMPARE leaves the
        // function, so the at() calls below stay in range.
        QCOMPARE(a.size(), 3);
        QCOMPARE(a.at(schleife - 1).schleife, schleife);
        QCOMPARE(a.at(schleife - 1).titel, titel);
        QCOMPARE(a.at(schleife - 1).zeilen, zeilen);
        // The joined text must carry the title on a line of its own, even for an inactive loop
        // without lines.
        QVERIFY(alarmAblaufText(a).contains(titel + "\n"));
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAlarmablauf)
#include "test_alarmablauf.moc"
