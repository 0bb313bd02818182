// What the unit does for each event, in words: a table of records and the
// statements each event must give, in order, and must not give, from the
// documented meanings of the settings; every statement names its basis,
// and what nothing documents says so.

#include "core/check/verhalten.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Built once, on the first call, and shared by all tests below; the reference stays valid until
// the program ends. The vocabulary is made for level 7 and stays so even when a row calls
// verhalten() with level 5 or 6, so a row's level changes the behaviour described, not the word
// numbers in the record.
const Vokabular &vokabular()
{
    static const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    return v;
}

// Number 1 reaches a person who hears "Gerät meldet" and the loop's word:
// "Einbruch", "kein Text" (nothing), "Feuer".
TADDaten basis(const QString &aenderung)
{
    const Vokabular &v = vokabular();
    TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
    // The calls to arg() run in order and each fills the lowest placeholder still left, so their
    // order must follow %1 to %6. Words are looked up by name, which keeps the record independent
    // of their numbers in the vocabulary. The third main word and the word of loop 2 are "kein
    // Text", so loop 2 has no word of its own.
    setzen(d, QStringLiteral("Rufnummer(1)=0421 123456; Haupttext=%1,%2,%3,255; Schleifentext=%4,%5,%6")
                  .arg(wortNummer(v.haupt, "Gerät"))
                  .arg(wortNummer(v.haupt, "meldet"))
                  .arg(v.nh())
                  .arg(wortNummer(v.schleife, "Einbruch"))
                  .arg(v.ns())
                  .arg(wortNummer(v.schleife, "Feuer")));
    // Applied last, so that a row can override what was set above: "Rufnummer(1)=" empties number
    // 1 again, and "Haupttext=255" replaces the first main word.
    setzen(d, aenderung);
    return d;
}

// Keeps the order of the statements, which fehltInFolge() relies on.
QStringList texte(const QList<Aussage> &aussagen)
{
    QStringList out;
    for (const Aussage &a : aussagen)
        out << a.text;
    return out;
}

// Where the first of folge is missing from alle, or out of order: empty when all are there in order.
QString fehltInFolge(const QStringList &alle, const QStringList &folge)
{
    // The first position still open to a match; it only moves forward, which is what makes the
    // order count.
    int ab = 0;
    for (const QString &t : folge) {
        // Compares whole statements, not parts of them. Other statements may stand between two
        // matches: {A, B} is found in {A, X, B} at 0 and 2. {B, A} is not: B matches at 2, the
        // search for A starts at 3 and finds nothing, so A is returned.
        const int i = alle.indexOf(t, ab);
        if (i < 0)
            return t;
        // Steps past the match, so a statement listed twice must also occur twice.
        ab = i + 1;
    }
    return {};
}
} // namespace

// The table in aussagen_data() pins the wording and order of single cases; grundlagen() and
// nichtFestgelegt() run over whole sets of records, levels and events and check rules that hold
// for each statement. The last two slots cover the names of the events and the printed form.
// Rewording an undocumented point means changing it in the table and in the list of
// nichtFestgelegt(), since both hold the full sentence.
class TestVerhalten : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before aussagen() and then runs aussagen() once for each row. A row need
    // not list all statements: "muss" leaves room for others in between, and "nicht" rules out
    // those that would contradict the case.
    void aussagen_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<QStringList>("muss");  // statements, in this order
        // The two lists are matched differently: "muss" by the whole statement, "nicht" by any
        // part of one, with upper and lower case distinct. An entry in "nicht" should therefore be
        // short enough to catch variants, yet not occur in a statement the row expects.
        QTest::addColumn<QStringList>("nicht"); // a step ("schritt:sprechweg") or a part of a statement

        // With number 1 from basis() this fills the list without a gap up to number 4. A trailing
        // "*" marks a control centre; "01681" and "0168" are two paging services, and since the
        // first begins with the second, the longer prefix has to win for number 3. The three
        // delays differ so that a mix-up of the loops shows.
        const QString nummern = "Rufnummer(2)=0421 99887*; Rufnummer(3)=01681 234; Rufnummer(4)=0168 9; "
                                "Nachricht=47 11 *; Ausloeseverz=5,6,7";
        // The message "47 11 *" is sent without its blanks and with the loop's number for the "*",
        // so loop 1 gives 47111. The alarm time of 20 s is not set here and comes from the
        // standard record.
        QTest::newRow("Alarmschleife: Reihenfolge, wer was hört und erhält")
            << nummern << 7 << "schleife1"
            << QStringList{"Sie löst nur aus, wenn das Gerät scharf ist.",
                           "Nach der Programmierung ist das Gerät unscharf: die Schleife löst erst aus, wenn es scharf "
                           "geschaltet wird.",
                           "Impulsauslösung: schon ein kurzer Wechsel an der Schleife löst aus.",
                           "Sie muss 5 s ausgelöst sein, bevor sie Alarm gibt (Auslöseverzögerung).",
                           "Relais 1 (für Alarmanlage) schaltet für die Alarmdauer von 20 s, z. B. Sirene oder Blitz.",
                           "Relais 2 (für Alarmanlage) schaltet für die Alarmdauer von 20 s, z. B. Sirene oder Blitz.",
                           "Das Gerät wählt der Reihe nach:",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet Einbruch“",
                           "2. Nr. 2 (0421 99887*): Leitstelle, erhält die Nachricht „47111“",
                           "3. Nr. 3 (01681 234): Funkruf (Scall), erhält die Nachricht „47111“",
                           "4. Nr. 4 (0168 9): Funkruf (Cityruf), erhält die Nachricht „47111“",
                           "Der Angerufene bestätigt den Empfang mit einer beliebigen Taste.",
                           "Nr. 5 ist leer: danach wählt das Gerät nicht weiter."}
            << QStringList{"schritt:sprechweg", "schritt:wiederholung", "Stiller Alarm"};
        // The same numbers seen from loop 2: the message now ends in 2 and the delay is the second
        // value, 6 s. The person hears the main text alone, as this loop's word is "kein Text". No
        // statement about the state after programming may appear, since this loop reports whether
        // armed or not.
        QTest::newRow("kein Text: nur der Haupttext, Schleifennummer in der Nachricht")
            << nummern + "; Bestaetigungscode=5" << 7 << "schleife2"
            << QStringList{"Sie meldet Sabotage, scharf wie unscharf.",
                           "Sie muss 6 s ausgelöst sein, bevor sie Alarm gibt (Auslöseverzögerung).",
                           "Relais 2 (für Alarmanlage) schaltet scharf für die Alarmdauer von 20 s; unscharf schaltet "
                           "es nicht.",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet“",
                           "2. Nr. 2 (0421 99887*): Leitstelle, erhält die Nachricht „47112“",
                           "Der Angerufene bestätigt den Empfang mit der Taste „5“."}
            << QStringList{"Nach der Programmierung"};
        // Mode 4 for loop 1. The relays are left at their standard use for the alarm system, yet
        // neither may be named as switching, because a silent alarm must not be noticed on site.
        QTest::newRow("stiller Alarm ohne Sprechweg: nichts vor Ort, legt auf")
            << "Schleifenmodus=4,2,1" << 7 << "schleife1"
            << QStringList{"Ob ein stiller Alarm nur scharf oder auch unscharf auslöst: nicht festgelegt.",
                           "Stiller Alarm: vor Ort ist nichts zu bemerken, kein Relais der Alarmanlage schaltet.",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet Einbruch“",
                           "Nach der Meldung legt das Gerät auf."}
            << QStringList{"Relais 1 (für Alarmanlage)", "Relais 2 (für Alarmanlage)", "Sprechweg", "Gehtest"};
        // Mode 5 keeps the line open after the message, where mode 4 hangs up. With Relais2=0
        // relay 2 is the walk-test relay, which raises a question a silent alarm leaves
        // undocumented, so that statement has to come as well.
        QTest::newRow("stiller Alarm mit Sprechweg: der Angerufene hört hinein")
            << "Schleifenmodus=3,2,5; Relais2=0" << 7 << "schleife3"
            << QStringList{"Stiller Alarm: vor Ort ist nichts zu bemerken, kein Relais der Alarmanlage schaltet.",
                           "Ob Relais 2 (Gehtest) bei einem stillen Alarm unscharf mitgeht: nicht festgelegt.",
                           "1. Nr. 1 (0421 123456): Person, hört „Gerät meldet Feuer“",
                           "Nach der Meldung bleibt die Verbindung offen (Sprechweg): der Angerufene kann in den Raum "
                           "hineinhören.",
                           "Wie lange der Sprechweg offen bleibt und wann das Gerät die nächste Nummer wählt: nicht "
                           "festgelegt."}
            << QStringList{"Nach der Meldung legt das Gerät auf.", "Relais 1 (für Alarmanlage)"};
        // Relay 2 has two roles here: armed it runs for the alarm time of 20 s, unarmed it follows
        // the loop for the pulse time of 4 s. Scharf=1 also turns the statement about the state
        // after programming round.
        QTest::newRow("Gehtest unscharf mit Impulsdauer (Stufe 7)")
            << "Relais2=0; ImpulsdauerR2=4; Scharf=1" << 7 << "schleife1"
            << QStringList{"Nach der Programmierung ist das Gerät scharf: die Schleife ist bereit.",
                           "Relais 2 (für Alarmanlage) schaltet für die Alarmdauer von 20 s, z. B. Sirene oder Blitz.",
                           "Unscharf gibt die Schleife keinen Alarm, aber Relais 2 geht mit ihrer Auslösung mit "
                           "(Gehtest) "
                           "und zieht für die Impulsdauer von 4 s an."}
            << QStringList{"nicht festgelegt (die Impulsdauer"};
        // The record still holds a pulse time of 4 s, but the setting exists only from level 7, so
        // at level 6 the value must not leak into the text. The kind of triggering is already
        // known at level 6.
        QTest::newRow("Gehtest unter Stufe 7: Dauer nicht festgelegt, Auslöseart ab 6")
            << "Relais2=0; ImpulsdauerR2=4" << 6 << "schleife1"
            << QStringList{"Impulsauslösung: schon ein kurzer Wechsel an der Schleife löst aus.",
                           "Unscharf gibt die Schleife keinen Alarm, aber Relais 2 geht mit ihrer Auslösung mit "
                           "(Gehtest); "
                           "wie lange es anzieht: nicht festgelegt (die Impulsdauer gibt es erst ab Firmware 7)."}
            << QStringList{"4 s an"};
        // Ausloesung is set here too, and at level 5 it must have no effect. The colons in the
        // excluded parts belong to the definite statements, of which neither may appear.
        QTest::newRow("Auslöseart unter Stufe 6 nicht festgelegt")
            << "Ausloesung=1,1,1" << 5 << "schleife1"
            << QStringList{"Ob die Schleife auf einen Impuls oder auf den Zustand auslöst: nicht festgelegt "
                           "(einstellbar "
                           "erst ab Firmware 6)."}
            << QStringList{"Zustandsauslösung:", "Impulsauslösung:"};
        // Only the value of loop 1 is 1 here, and 1 means triggering by state; the rows that leave
        // the setting alone expect a pulse.
        QTest::newRow("Zustandsauslösung ab Stufe 6")
            << "Ausloesung=1,0,0" << 6 << "schleife1"
            << QStringList{"Zustandsauslösung: die Schleife löst aus, solange sie im Alarmzustand ist."}
            << QStringList{"Impulsauslösung:"};
        // Loop 3 gives an alarm unarmed as well, so the walk-test relay is pulled in by a real
        // alarm. Which of the two times then applies is open even at level 7, unlike for a loop
        // that gives no alarm while unarmed.
        QTest::newRow("24 h-Schleife, Gehtestrelais: unscharf offen")
            << "Relais2=0" << 7 << "schleife3"
            << QStringList{"Sie löst immer einen Alarm aus, scharf wie unscharf.",
                           "Relais 2 (für Alarmanlage) schaltet scharf für die Alarmdauer von 20 s.",
                           "Unscharf zieht Relais 2 (Gehtest) bei diesem Alarm an; ob für die Alarmdauer oder für die "
                           "Impulsdauer: nicht festgelegt."}
            << QStringList{"Unscharf gibt die Schleife keinen Alarm"};
        // The codes for remote switching differ between the relays: 1 for relay 1, but 2 for relay
        // 2, where 0 is the walk test.
        QTest::newRow("Fernschaltung: die Relais schalten nicht")
            << "Relais1=1; Relais2=2" << 7 << "schleife1"
            << QStringList{"Relais 1 dient der Fernschaltung und schaltet bei einem Alarm nicht.",
                           "Relais 2 dient der Fernschaltung und schaltet bei einem Alarm nicht."}
            << QStringList{"(für Alarmanlage)"};
        // Shared by the next two rows, so that they differ in the level alone. With
        // Nummernzuordnung=1 loop 3 dials 7, 8, 9 and 0; number 1 is still set by basis() but is
        // not dialled for it.
        const QString wiederholung =
            "Nummernzuordnung=1; Rufnummer(7)=0421 7; Rufnummer(8)=0421 8; Rufnummer(9)=0421 9; "
            "Rufnummer(0)=0421 0; Haupttext=255; Bestaetigungscode=g; Wahlwiederholung=1; "
            "Waehlpause=12; Schleifenmodus=3,2,5";
        // Number 0 is the last one of this loop, so the pass ends without an empty number being
        // named. The code "g" locks the confirmation, which makes the question of what a
        // confirmation saves pointless; that statement must be absent. With 255 as the first main
        // word the person hears nothing, not even the loop's "Feuer".
        QTest::newRow("je Schleife, endlose Wiederholung ab Stufe 6")
            << wiederholung << 6 << "schleife3"
            << QStringList{"1. Nr. 7 (0421 7): Person, hört nichts",
                           "2. Nr. 8 (0421 8): Person, hört nichts",
                           "3. Nr. 9 (0421 9): Person, hört nichts",
                           "4. Nr. 0 (0421 0): Person, hört nichts",
                           "Eine Empfangsbestätigung ist nicht möglich (Bestätigungscode gesperrt).",
                           "Nach Nr. 0 endet der Durchgang.",
                           "Danach beginnt es nach 12 min Wählpause wieder von vorn, bis der Alarm an einer Nummer "
                           "bestätigt wird.",
                           "Wird der Alarm nie bestätigt, wählt das Gerät endlos weiter; das kann sehr hohe "
                           "Telefongebühren verursachen."}
            << QStringList{"Ob eine Bestätigung"};
        // Wahlwiederholung=1 is ignored below level 6: the calls stay the same, but the text ends
        // there and speaks neither of a pass nor of a pause.
        QTest::newRow("derselbe Datensatz auf Stufe 5: keine Wiederholung")
            << wiederholung << 5 << "schleife3"
            << QStringList{"4. Nr. 0 (0421 0): Person, hört nichts", "Danach wählt das Gerät nicht weiter."}
            << QStringList{"schritt:wiederholung", "Durchgang"};
        // The pass stops at the first empty number, here 3. With a repetition this is the end of a
        // pass and not of the dialling, hence the other wording, and the wording for a final end
        // is excluded.
        QTest::newRow("Wiederholung nach einer Lücke")
            << "Wahlwiederholung=1; Waehlpause=3; Rufnummer(2)=0421 2" << 7 << "schleife1"
            << QStringList{"Der Angerufene bestätigt den Empfang mit einer beliebigen Taste.",
                           "Ob eine Bestätigung auch die übrigen Nummern dieses Durchgangs erspart: nicht festgelegt.",
                           "Nr. 3 ist leer: dort endet der Durchgang.",
                           "Danach beginnt es nach 3 min Wählpause wieder von vorn, bis der Alarm an einer Nummer "
                           "bestätigt wird."}
            << QStringList{"danach wählt das Gerät nicht weiter"};
        // Number 2 is filled but never reached, because dialling stops at the first empty number.
        // Without a call there is nothing to confirm and no end to describe.
        QTest::newRow("leere erste Nummer") << "Rufnummer(1)=; Rufnummer(2)=0421 2" << 7 << "schleife1"
                                            << QStringList{"Das Gerät wählt keine Nummer: Nr. 1 ist leer."}
                                            << QStringList{"schritt:anruf", "schritt:bestaetigung", "schritt:ende"};
        // Number 1 becomes a control centre through its "*". The step about confirming with a key
        // concerns a person, so a list without one must not contain it.
        QTest::newRow("Leitstelle ohne Nachricht: keine Bestätigung einer Person")
            << "Rufnummer(1)=0421 9*" << 7 << "schleife3"
            << QStringList{"1. Nr. 1 (0421 9*): Leitstelle, erhält keine Nachricht (sie ist leer)",
                           "Nr. 2 ist leer: danach wählt das Gerät nicht weiter."}
            << QStringList{"schritt:bestaetigung"};
        // Mode 0 ends the description at once; the later steps would describe effects the loop
        // cannot have.
        QTest::newRow("inaktiv: nichts weiter")
            << "Schleifenmodus=0,2,1" << 7 << "schleife1"
            << QStringList{"Die Schleife wird nicht überwacht; ein Auslösen hat keine Folge."}
            << QStringList{"schritt:ausloesung", "schritt:vor_ort", "schritt:waehlen"};

        // There is no loop whose number could replace the "*", so it becomes 0: "47 11 *" gives
        // 47110. The numbers dialled are undocumented for this event, so no numbered call may be
        // listed although numbers 1 and 2 are set.
        QTest::newRow("Netzausfall: „*“ der Nachricht wird 0")
            << "Netzausfallverz=45; Rufnummer(2)=0421 9*; Nachricht=47 11 *" << 7 << "netz"
            << QStringList{"Ob der Netzausfall nur scharf oder immer gemeldet wird: nicht festgelegt.",
                           "Fehlt die Netzspannung 45 min lang, meldet das Gerät den Netzausfall; kürzere "
                           "Unterbrechungen "
                           "meldet es nicht.",
                           "Ob bei einem Netzausfall Relais schalten: nicht festgelegt.",
                           "Welche Nummern das Gerät für den Netzausfall wählt und ob es sie wiederholt: nicht "
                           "festgelegt.",
                           "Was eine angerufene Person dabei hört: nicht festgelegt.",
                           "Eine Leitstelle oder ein Funkrufempfänger erhält die Nachricht „47110“: an der Stelle "
                           "jedes "
                           "„*“ steht die Ziffer 0."}
            << QStringList{"schritt:wiederholung", "Nr. 1"};
        // The explanation of the digit 0 belongs to the "*" and must go when the message has none.
        QTest::newRow("Netzausfall, Nachricht ohne „*“")
            << "Nachricht=12 3" << 7 << "netz"
            << QStringList{"Eine Leitstelle oder ein Funkrufempfänger erhält die Nachricht „123“."}
            << QStringList{"Ziffer 0"};
        // The change is empty, so this is the record of basis() itself, whose message is empty. An
        // empty "nicht" list simply checks nothing.
        QTest::newRow("Netzausfall, leere Nachricht")
            << "" << 7 << "netz"
            << QStringList{"Eine Leitstelle oder ein Funkrufempfänger erhält keine Nachricht (sie ist leer)."}
            << QStringList{};

        // Mode 3 is the one that triggers only when armed, so 3,3,1 names loops 1 and 2 and leaves
        // out the third. Level 6 is the lowest at which the report by telephone exists.
        QTest::newRow("Scharfmeldung ab Stufe 6")
            << "ScharfMeldung=1; Scharfschaltverz=30; Scharf=1; Schleifenmodus=3,3,1" << 6 << "scharf"
            << QStringList{"Nach der Programmierung ist das Gerät scharf.",
                           "Nach dem Scharfschalten wird die Anlage nach 30 s scharf, damit man das Objekt verlassen "
                           "kann "
                           "(Scharfschaltverzögerung).",
                           "Alarmschleifen, die nur scharf auslösen: Schleife 1 und 2.",
                           "Das Gerät meldet das Scharf- und das Unscharfschalten telefonisch.",
                           "Welche Nummern es dafür wählt, was es übermittelt und ob die Meldung nach der "
                           "Scharfschaltverzögerung kommt: nicht festgelegt."}
            << QStringList{"Gehtest", "nicht telefonisch"};
        // The report is switched on in the record but must be denied at level 5. With modes 2,2,1
        // no loop depends on arming, which needs a sentence of its own in place of an empty list.
        QTest::newRow("Scharfmeldung unter Stufe 6 nicht")
            << "ScharfMeldung=1; Relais2=0; Schleifenmodus=2,2,1" << 5 << "scharf"
            << QStringList{"Keine Schleife ist eine Alarmschleife: scharf und unscharf melden dieselben Schleifen.",
                           "Geräte unter Firmware 6 melden das Scharf- und Unscharfschalten nicht telefonisch.",
                           "Unscharf geht Relais 2 mit der Auslösung einer Schleife mit (Gehtest)."}
            << QStringList{"Das Gerät meldet das Scharf"};
        // At level 7 the device could report, so the text must say that it is switched off and not
        // that the firmware lacks it.
        QTest::newRow("Scharfmeldung aus")
            << "" << 7 << "scharf" << QStringList{"Das Scharf- und Unscharfschalten wird nicht telefonisch gemeldet."}
            << QStringList{"Welche Nummern es dafür"};

        // The stored value is one less than the number of rings: 5 means 6 rings. Only relay 2 is
        // set to remote switching, so relay 1 must not be offered.
        QTest::newRow("Anruf: Annahme, Fernschaltung")
            << "RufannahmeRufe=5; Relais2=2; Aktivierungscode=3" << 7 << "anruf"
            << QStringList{"Das Gerät nimmt einen Anruf nach 6 Rufen an.",
                           "Hebt ein anderes Gerät an der Leitung früher ab, schaltet die Taste „3“ das Gerät zu "
                           "(Aktivierungscode).",
                           "Über einen angenommenen Anruf lässt sich das Gerät fern programmieren (Programmieren "
                           "fern).",
                           "Relais 2 lässt sich per Telefon ein- und ausschalten (Fernschaltung).",
                           "Mit welchen Tasten ein Relais fern geschaltet wird: nicht festgelegt."}
            << QStringList{"Relais 1 lässt sich", "Kein Relais"};
        // With answering off and the activation code locked there is no way in by telephone. The
        // role of relay 1 is still stated, but the open question about the keys no longer matters
        // and must be absent.
        QTest::newRow("Anruf: keine Annahme, Aktivierung gesperrt")
            << "Rufannahme=0; Relais1=1" << 7 << "anruf"
            << QStringList{"Das Gerät nimmt keine Anrufe an.",
                           "Hebt ein anderes Gerät an der Leitung früher ab, lässt sich das Gerät nicht zuschalten "
                           "(Aktivierungscode gesperrt).",
                           "Fernprogrammierung und Fernschaltung sind nicht möglich: das Gerät nimmt keine Anrufe an, "
                           "und "
                           "der Aktivierungscode ist gesperrt.",
                           "Relais 1 lässt sich per Telefon ein- und ausschalten (Fernschaltung)."}
            << QStringList{"Mit welchen Tasten", "fern programmieren (Programmieren fern)"};
        // The lower end of the ring count: 0 gives 1 ring, with the noun in the singular. "*" as
        // activation code stands for any key.
        QTest::newRow("Anruf: nach einem Ruf, jede Taste, kein Fernrelais")
            << "RufannahmeRufe=0; Aktivierungscode=*" << 7 << "anruf"
            << QStringList{"Das Gerät nimmt einen Anruf nach 1 Ruf an.",
                           "Hebt ein anderes Gerät an der Leitung früher ab, schaltet jede Taste das Gerät zu "
                           "(Aktivierungscode „*“).",
                           "Kein Relais dient der Fernschaltung."}
            << QStringList{"Mit welchen Tasten"};
    }
    // Runs one row: builds the record, takes the statements once and checks the same list for what
    // must and what must not be there.
    void aussagen()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, stufe);
        QFETCH(QString, ereignis);
        QFETCH(QStringList, muss);
        QFETCH(QStringList, nicht);
        const std::optional<Ereignis> e = ereignisNamens(ereignis);
        // QVERIFY leaves the function on failure, so a misspelt event name in a row stops here,
        // before *e is read.
        QVERIFY(e);
        const QList<Aussage> a = verhalten(basis(aenderung), vokabular(), stufe, *e);
        const QStringList alle = texte(a);
        const QString fehlt = fehltInFolge(alle, muss);
        QVERIFY2(fehlt.isEmpty(), qPrintable("fehlt oder steht falsch: " + fehlt + "\nin:\n" + alle.join('\n')));
        for (const QString &n : nicht) {
            if (n.startsWith("schritt:")) {
                // Steps are compared by their full name, not by a part of the text. "schritt:" has
                // 8 characters, so mid(8) turns "schritt:ende" into "ende".
                for (const Aussage &x : a)
                    QVERIFY2(schrittName(x.schritt) != n.mid(8), qPrintable(n + ": " + x.text));
                // The entry has been dealt with; as plain text it would be searched for in vain
                // and prove nothing.
                continue;
            }
            for (const QString &t : alle)
                QVERIFY2(!t.contains(n), qPrintable(n + " in: " + t));
        }
    }

    // Every statement of every event of many records names a basis; the
    // text says "nicht festgelegt" exactly where the basis says nothing
    // documents it; the texts and fields it names exist.
    void grundlagen()
    {
        // Five records, each run at five levels and for each event. Levels 0 and 4 lie below the
        // thresholds of 6 and 7 found in the table, so texts for older devices are covered too.
        const QStringList aenderungen = {
            "", "Schleifenmodus=4,5,0; Relais2=0", "Schleifenmodus=5,1,2; Relais1=1; Relais2=2",
            "Wahlwiederholung=1; Rufnummer(1)=0168 1; Nachricht=1*", "Rufannahme=0; ScharfMeldung=1"};
        for (const QString &aenderung : aenderungen)
            for (int stufe : {0, 4, 5, 6, 7})
                for (Ereignis e : alleEreignisse())
                    for (const Aussage &a : verhalten(basis(aenderung), vokabular(), stufe, e)) {
                        // There are no data rows here, so the message itself has to name the
                        // event, the record and the statement.
                        const QString wo = ereignisName(e) + " " + aenderung + ": " + a.text;
                        QVERIFY2(!a.text.isEmpty() && !a.grundlagen.isEmpty(), qPrintable(wo));
                        // Holds in both directions: a text with the phrase but without such a
                        // basis fails, and so does such a basis under a text that sounds definite.
                        QCOMPARE(a.nichtFestgelegt(), a.text.contains("nicht festgelegt"));
                        for (const Grundlage &g : a.grundlagen) {
                            if (g.art == Grundlage::Art::Text)
                                QVERIFY2(Stringtabelle::eingebaut().enthaelt(g.nummer), qPrintable(wo));
                            // The pointer is tested first because the rest of the condition reads
                            // through it. Indexes run from basis up to but not including basis +
                            // anzahl: with basis 1 and 3 elements, 1 to 3 are valid.
                            if (g.art == Grundlage::Art::Feld)
                                QVERIFY2(g.feld.feld && g.feld.index >= g.feld.feld->basis
                                             && g.feld.index < g.feld.feld->basis + g.feld.feld->anzahl,
                                         qPrintable(wo));
                            QVERIFY2(!grundlageText(g).isEmpty(), qPrintable(wo));
                        }
                        // A "%" left in a text would be a placeholder that no arg() filled. This
                        // works as long as none of the records puts a percent sign into a text.
                        QVERIFY2(!a.text.contains('%'), qPrintable(wo));
                    }
    }

    // The points nothing documents, over records that reach every one of
    // them: a new one must be added here, and so be seen.
    void nichtFestgelegt()
    {
        // Each point is kept once, since several loops and records yield the same sentence.
        QStringList punkte;
        // The levels matter as much as the settings: the walk-test time is open only below 7, the
        // kind of triggering only below 6, while the report on arming exists only from 6. That is
        // why the last two cases hold the same settings at levels 5 and 7.
        const QList<QPair<QString, int>> faelle = {{"Schleifenmodus=4,5,1; Relais2=0", 7},
                                                   {"Relais2=0; Schleifenmodus=3,3,2", 6},
                                                   {"Rufnummer(2)=2; Relais1=1; ScharfMeldung=1", 5},
                                                   {"Relais1=1; ScharfMeldung=1; Rufnummer(2)=2", 7}};
        for (const auto &[aenderung, stufe] : faelle)
            for (Ereignis e : alleEreignisse())
                for (const Aussage &a : verhalten(basis(aenderung), vokabular(), stufe, e))
                    if (a.nichtFestgelegt() && !punkte.contains(a.text))
                        punkte << a.text;
        // Both lists are sorted, so neither the order of the cases nor that of the entries below
        // matters.
        punkte.sort();
        // Thirteen full sentences. Neighbouring literals join into one string, so a comma
        // forgotten between two entries would merge them into one that matches nothing.
        QStringList erwartet{
            "Ob ein stiller Alarm nur scharf oder auch unscharf auslöst: nicht festgelegt.",
            "Ob Relais 2 (Gehtest) bei einem stillen Alarm unscharf mitgeht: nicht festgelegt.",
            "Wie lange der Sprechweg offen bleibt und wann das Gerät die nächste Nummer wählt: nicht festgelegt.",
            "Ob eine Bestätigung auch die übrigen Nummern dieses Durchgangs erspart: nicht festgelegt.",
            "Unscharf zieht Relais 2 (Gehtest) bei diesem Alarm an; ob für die Alarmdauer oder für die Impulsdauer: "
            "nicht "
            "festgelegt.",
            "Unscharf gibt die Schleife keinen Alarm, aber Relais 2 geht mit ihrer Auslösung mit (Gehtest); wie lange "
            "es "
            "anzieht: nicht festgelegt (die Impulsdauer gibt es erst ab Firmware 7).",
            "Ob die Schleife auf einen Impuls oder auf den Zustand auslöst: nicht festgelegt (einstellbar erst ab "
            "Firmware 6).",
            "Ob der Netzausfall nur scharf oder immer gemeldet wird: nicht festgelegt.",
            "Ob bei einem Netzausfall Relais schalten: nicht festgelegt.",
            "Welche Nummern das Gerät für den Netzausfall wählt und ob es sie wiederholt: nicht festgelegt.",
            "Was eine angerufene Person dabei hört: nicht festgelegt.",
            "Welche Nummern es dafür wählt, was es übermittelt und ob die Meldung nach der Scharfschaltverzögerung "
            "kommt: "
            "nicht festgelegt.",
            "Mit welchen Tasten ein Relais fern geschaltet wird: nicht festgelegt.",
        };
        erwartet.sort();
        // Equality catches both sides: a new undocumented point, and a listed one that the cases
        // above no longer reach.
        QCOMPARE(punkte, erwartet);
    }

    // Each event's name must lead back to the same event, as the table in aussagen_data() picks
    // events by name. A fourth loop and the empty name give no event.
    void ereignisNamen()
    {
        for (Ereignis e : alleEreignisse())
            QCOMPARE(ereignisNamens(ereignisName(e)), std::optional<Ereignis>(e));
        QVERIFY(!ereignisNamens("schleife4"));
        QVERIFY(!ereignisNamens(""));
        const TADDaten d = basis("Schleifenmodus=5,2,1");
        // For a loop the title adds its mode from the record, here 5 for loop 1; a power failure
        // has no mode and keeps the bare name.
        QCOMPARE(ereignisTitel(d, vokabular(), Ereignis::Schleife1),
                 QString("Alarm an Schleife 1: stiller Alarm mit Sprechweg"));
        QCOMPARE(ereignisTitel(d, vokabular(), Ereignis::Netzausfall), QString("Netzausfall"));
    }

    // The text form names each basis in brackets; a text of the program is
    // quoted, cut short when it is long.
    void alsText()
    {
        // The last argument asks for the bases. The expected start fixes the layout too: the title
        // line, an indent of three blanks, two blanks before the bracket and "; " between the
        // bases.
        const QString t = verhaltenAlsText(basis(""), vokabular(), 7, Ereignis::Schleife1, true);
        QVERIFY2(t.startsWith("Alarm an Schleife 1: Alarmschleife\n   Sie löst nur aus, wenn das Gerät scharf ist.  "
                              "[Grundlage: Feld „Alarmschleife 1“; Text 1414: „Alarmschleife“; Hilfeseite 250]\n"),
                 qPrintable(t));
        QVERIFY2(t.contains("Text 1030: „Der Wählvorgang startet mit der ersten Wählnummer. Tritt in…“"),
                 qPrintable(t));
        // Without the bases the word must not occur anywhere in the text, not just at its start.
        QVERIFY(!verhaltenAlsText(basis(""), vokabular(), 7, Ereignis::Netzausfall, false).contains("Grundlage"));
    }
};

// Gives the test a core application without a GUI. The .moc file has to follow the class, because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestVerhalten)
#include "test_verhalten.moc"
