// The check of the whole record: one table of records and the findings
// each must and must not give, built from how the unit dials and speaks.

#include "core/check/einstellungspruefung.h"
#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Serves both as the code of the default record and as the factory code handed to the check.
// gesund therefore has to set another code to stay free of findings.
constexpr const char *kWerkscode = "4729";

// Built once at level 7 and shared by all tests, so the word numbers written into a record and the
// vocabulary given to the check agree.
const Vokabular &vokabular()
{
    static const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    return v;
}

// A record that gives no finding: a person at number 1 hears "Gerät meldet
// Einbruch" from every loop, the unit is disarmed, its code is not the
// factory code.
TADDaten gesund()
{
    const Vokabular &v = vokabular();
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QString::fromLatin1(kWerkscode));
    // The main text is "Gerät", "meldet", then word number nh, which stands for the "*" where the
    // loop's word is spoken; 255 ends the text. The marker %4 occurs three times and one arg call
    // fills all of them, so each loop gets "Einbruch".
    setzen(d, QStringLiteral("Rufnummer(1)=0421 123456; CodeNeu=9876; Haupttext=%1,%2,%3,255; Schleifentext=%4,%4,%4")
                  .arg(wortNummer(v.haupt, QStringLiteral("Gerät")))
                  .arg(wortNummer(v.haupt, QStringLiteral("meldet")))
                  .arg(v.nh())
                  .arg(wortNummer(v.schleife, QStringLiteral("Einbruch"))));
    return d;
}

// "Fehler Rufnummer(4)": the severity and the element a finding names.
QString schluessel(const Befund &b)
{
    // The index is added only for fields with several elements, which gives "Warnung CodeNeu" but
    // "Fehler Rufnummer(4)". It is printed unshifted, since Rufnummer also has an element 0.
    QString s = schwereText(b.schwere) + QLatin1Char(' ') + QString::fromLatin1(b.feld.feld->name);
    if (b.feld.feld->anzahl > 1)
        s += QStringLiteral("(%1)").arg(b.feld.index);
    return s;
}

// Checks at level 7. Without geraet no connected unit is given, so no comparison between levels is
// asked for.
QList<Befund> pruefen(const TADDaten &d, std::optional<int> geraet = {})
{
    return einstellungenPruefen({d, vokabular(), 7, QString::fromLatin1(kWerkscode), geraet});
}
} // namespace

// The tests start from gesund, change a few settings with setzen and compare the findings by their
// schluessel, apart from vorDemSenden, which builds its findings by hand. Because the starting
// record is free of findings, whatever appears comes from the change a row makes.
class TestEinstellungspruefung : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a change to gesund, the keys that must appear and the keys that must not.
    // Findings in neither list are tolerated, except that befunde also compares whether there is
    // an error at all.
    void befunde_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("muss");
        QTest::addColumn<QStringList>("nicht");
        QTest::addColumn<QString>("textTeil");   // in some finding's text, when given
        const int nh = vokabular().nh(), ns = vokabular().ns();
        // Word number ns is the loop vocabulary's entry for "kein Text", so this change leaves all
        // three loops without a word of their own.
        const QString keinText = QStringLiteral("Schleifentext=%1,%1,%1").arg(ns);

        QTest::newRow("gesund") << "" << QStringList{}
                                << QStringList{"Fehler Rufnummer(1)", "Warnung Schleifenmodus(1)"} << "";
        // Loop 2 has mode 0 and is inactive, so the text must speak of loop 3 as reporting. The
        // missing number is the only complaint wanted; a Nachricht error would need a receiver
        // that is dialled.
        QTest::newRow("keine Nummer: jede meldende Schleife")
            << "Rufnummer(1)=; Schleifenmodus=3,0,1"
            << QStringList{"Fehler Rufnummer(1)"} << QStringList{"Fehler Nachricht"} << "Schleife 3 meldet";
        // Nummernzuordnung=1 gives each loop its own group, starting at numbers 1, 4 and 7. All
        // three starts are empty, hence three errors. Number 0 comes after a group's own numbers
        // and is never reached, hence the extra warning at number 1.
        QTest::newRow("je Schleife nur Nr. 0: Fehler für jede meldende Schleife")
            << "Rufnummer(1)=; Rufnummer(0)=0421 5; Nummernzuordnung=1; Schleifenmodus=3,2,1"
            << QStringList{"Fehler Rufnummer(1)", "Fehler Rufnummer(4)", "Fehler Rufnummer(7)", "Warnung Rufnummer(1)"}
            << QStringList{} << "Nr. 0 wird nie gewählt, weil Nr. 1, 4 und 7 leer sind";
        // Loop 2 is inactive here, so the empty start of its group at number 4 must not count as
        // an error.
        QTest::newRow("je Schleife nur Nr. 0, Schleife 2 inaktiv")
            << "Rufnummer(1)=; Rufnummer(0)=0421 5; Nummernzuordnung=1; Schleifenmodus=3,0,1"
            << QStringList{"Fehler Rufnummer(1)", "Fehler Rufnummer(7)"} << QStringList{"Fehler Rufnummer(4)"} << "";
        // Dialling stops at the first empty number. Numbers 1 and 2 are reached, 3 is empty, so 5
        // and 6 are lost. The warning names 3 and not 4, because 3 is where the sequence breaks.
        // It is no error, since number 1 still answers for the loops.
        QTest::newRow("hinter der Lücke nie gewählt")
            << "Rufnummer(2)=0421 2; Rufnummer(3)=; Rufnummer(4)=; Rufnummer(5)=0421 5; Rufnummer(6)=0421 6"
            << QStringList{"Warnung Rufnummer(3)"} << QStringList{"Fehler Rufnummer(1)"}
            << "Nr. 5 und 6 werden nie gewählt, weil Nr. 3 leer ist";
        // Numbers 1 to 3 are filled, so loop 1 goes on to number 0. Loops 2 and 3 still fail at 4
        // and 7, but number 0 must not be reported as never dialled, because one group reaching it
        // is enough.
        QTest::newRow("Nr. 0 in der eigenen Gruppe erreichbar: nicht nie gewählt")
            << "Nummernzuordnung=1; Rufnummer(2)=0421 2; Rufnummer(3)=0421 3; Rufnummer(0)=0421 0"
            << QStringList{"Fehler Rufnummer(4)", "Fehler Rufnummer(7)"} << QStringList{"Warnung Rufnummer(4)"} << "";
        // A number made of blanks counts as empty. It therefore gives the error for number 1 and
        // also forms the gap that hides number 2.
        QTest::newRow("Leerzeichen allein sind leer")
            << "Rufnummer(1)=   ; Rufnummer(2)=0421 2" << QStringList{"Fehler Rufnummer(1)", "Warnung Rufnummer(1)"}
            << QStringList{} << "Nr. 2 wird nie gewählt, weil Nr. 1 leer ist";
        // The trailing "*" marks a control centre, which needs a Nachricht instead of speech. The
        // expected text is in the singular; the row with two such numbers further down expects the
        // plural.
        QTest::newRow("Leitstelle ohne Nachricht") << "Rufnummer(2)=0421 99887*"
                                                   << QStringList{"Fehler Nachricht"} << QStringList{} << "Nr. 2 wird";
        QTest::newRow("Leitstelle mit Nachricht") << "Rufnummer(2)=0421 99887*; Nachricht=4711 *"
                                                  << QStringList{} << QStringList{"Fehler Nachricht"} << "";
        // No "*" is needed here: the prefix 01681 alone makes the number a pager that needs a
        // Nachricht.
        QTest::newRow("Scall 01681 ohne Nachricht") << "Rufnummer(1)=01681 234567"
                                                    << QStringList{"Fehler Nachricht"} << QStringList{} << "";
        QTest::newRow("zwei ohne Nachricht") << "Rufnummer(2)=0421 9*; Rufnummer(3)=01681 2"
                                             << QStringList{"Fehler Nachricht"} << QStringList{}
                                             << "Nr. 2 und 3 werden gewählt und erhalten statt";
        // Blanks are ignored when the prefix is recognised, so "0 168" counts as 0168.
        QTest::newRow("Cityruf mit Leerzeichen in der Vorwahl") << "Rufnummer(1)=0 168 234567"
                                                                << QStringList{"Fehler Nachricht"} << QStringList{} << "";
        // Number 2 is empty, so the pager at 3 is never dialled. The gap is reported, but a
        // missing Nachricht does no harm and must not be.
        QTest::newRow("Pager hinter der Lücke: nicht erreichbar")
            << "Rufnummer(3)=01681 234567" << QStringList{"Warnung Rufnummer(2)"} << QStringList{"Fehler Nachricht"} << "";
        // The pager at number 4 belongs to the group of loop 2, which is inactive. Number 7 is a
        // person, so no number in use needs a Nachricht.
        QTest::newRow("Pager nur für eine inaktive Schleife")
            << "Nummernzuordnung=1; Rufnummer(4)=01681 2; Rufnummer(7)=0421 7; Schleifenmodus=3,0,1"
            << QStringList{} << QStringList{"Fehler Nachricht"} << "";
        // With 255 in first place the main text is empty, and the loops have no word either, so a
        // caller hears nothing. The finding points to the loop texts, one for each loop.
        QTest::newRow("Haupttext leer, Schleifenwort kein Text")
            << "Haupttext=255,255; " + keinText << QStringList{"Warnung Schleifentext(1)", "Warnung Schleifentext(3)"}
            << QStringList{} << "„kein Text“";
        // The loops do have a word, so the finding moves from Schleifentext to Haupttext, where
        // the missing "*" belongs. The three loops share one finding, and the whole sentence is
        // compared because it also states which reading the check follows.
        QTest::newRow("Haupttext leer, aber ein Schleifenwort: strengere Lesart")
            << "Haupttext=255" << QStringList{"Warnung Haupttext(1)"} << QStringList{"Warnung Schleifentext(1)"}
            << "Bei einem Alarm von Schleife 1, 2 und 3 hört, wer über Nr. 1 angerufen wird, nichts: der Haupttext ist "
               "leer, und das Wort der Schleife spricht das Gerät nur an der Stelle eines „*“ im Haupttext (ob es ohne "
               "Haupttext gesprochen wird, ist nicht beschrieben: geprüft wird die strengere Lesart).";
        // A main text of nothing but "*" speaks only the loop's word. Without such a word the call
        // stays silent, although the main text is not empty.
        QTest::newRow("Haupttext nur *, kein Text") << QStringLiteral("Haupttext=%1,255; ").arg(nh) + keinText
                                                    << QStringList{"Warnung Schleifentext(2)"} << QStringList{} << "außer";
        // The words around the "*" are still heard, so a loop without its own word is no reason
        // for a warning.
        QTest::newRow("Haupttext mit Wörtern, kein Text: hört den Haupttext")
            << keinText << QStringList{} << QStringList{"Warnung Schleifentext(1)", "Warnung Haupttext(1)"} << "";
        // A control centre receives the Nachricht and does not listen to speech, so an empty main
        // text matters to nobody here.
        QTest::newRow("Haupttext leer, aber nur eine Leitstelle")
            << "Haupttext=255; Rufnummer(1)=0421 9*; Nachricht=12" << QStringList{}
            << QStringList{"Warnung Haupttext(1)"} << "";
        // Inactive loops draw a warning only while the unit is armed. The next row has the same
        // modes with Scharf=0 and must stay quiet.
        QTest::newRow("scharf, alle inaktiv") << "Scharf=1; Schleifenmodus=0,0,0"
                                              << QStringList{"Warnung Schleifenmodus(1)"} << QStringList{} << "";
        QTest::newRow("unscharf, alle inaktiv: keine Warnung")
            << "Scharf=0; Schleifenmodus=0,0,0" << QStringList{}
            << QStringList{"Warnung Schleifenmodus(1)", "Fehler Rufnummer(1)"} << "";
        QTest::newRow("Werkscode") << QStringLiteral("CodeNeu=%1").arg(QLatin1String(kWerkscode))
                                   << QStringList{"Warnung CodeNeu"} << QStringList{} << "";
        // The value g locks the confirmation code. That earns a hint when a person is called; the
        // next row calls just a control centre and expects none.
        QTest::newRow("Bestätigung gesperrt, Person gerufen") << "Bestaetigungscode=g"
                                                              << QStringList{"Hinweis Bestaetigungscode"} << QStringList{} << "";
        QTest::newRow("Bestätigung gesperrt, nur Leitstelle")
            << "Bestaetigungscode=g; Rufnummer(1)=0421 9*; Nachricht=12" << QStringList{}
            << QStringList{"Hinweis Bestaetigungscode"} << "";
        // The main text is "Gerät meldet Einbruch" from fixed words, without the "*" entry. The
        // rows built on it check that the loop words are then reported as never spoken.
        const QString ohneStern = QStringLiteral("Haupttext=%1,%2,%3,255; Schleifentext=%3,%4,%5")
                                      .arg(wortNummer(vokabular().haupt, "Gerät")).arg(wortNummer(vokabular().haupt, "meldet"))
                                      .arg(wortNummer(vokabular().haupt, "Einbruch")).arg(wortNummer(vokabular().schleife, "Notruf"))
                                      .arg(wortNummer(vokabular().schleife, "Feuer"));
        QTest::newRow("Schleifenwörter, aber kein „*“ im Haupttext")
            << ohneStern << QStringList{"Warnung Haupttext(1)"} << QStringList{}
            << "Das Gerät spricht das Schleifenwort nie (Schleife 1, 2 und 3): der Haupttext enthält kein „*“, an dessen "
               "Stelle es das Wort der auslösenden Schleife spricht; wer über Nr. 1 angerufen wird, hört bei jedem Alarm "
               "nur „Gerät meldet Einbruch“.";
        // Without loop words there is nothing a missing "*" could suppress, so the warning must go
        // away.
        QTest::newRow("kein „*“, aber alle Schleifen „kein Text“")
            << ohneStern + "; " + keinText << QStringList{} << QStringList{"Warnung Haupttext(1)"} << "";
        QTest::newRow("kein „*“, nur eine Leitstelle hört")
            << ohneStern + "; Rufnummer(1)=0421 9*; Nachricht=12" << QStringList{} << QStringList{"Warnung Haupttext(1)"} << "";
        // Loops 1 and 3 are inactive, so the text may name loop 2 alone, although all three have a
        // word.
        QTest::newRow("kein „*“, nur Schleife 2 meldet mit Wort")
            << ohneStern + "; Schleifenmodus=0,2,0" << QStringList{"Warnung Haupttext(1)"} << QStringList{}
            << "Schleifenwort nie (Schleife 2)";
        // Both relays are set to remote switching, but the unit takes no calls and has no
        // activation code, so nobody can reach them. The next two rows remove one condition each,
        // by adding a code or by leaving out the relays, and expect no warning.
        QTest::newRow("Fernschaltung ohne Rufannahme und Aktivierung")
            << "Relais1=1; Relais2=2; Rufannahme=0" << QStringList{"Warnung Rufannahme"} << QStringList{}
            << "Fernschaltung von Relais 1 und 2 ist nicht möglich";
        QTest::newRow("Fernschaltung ohne Rufannahme, mit Aktivierungscode")
            << "Relais1=1; Rufannahme=0; Aktivierungscode=5" << QStringList{} << QStringList{"Warnung Rufannahme"} << "";
        QTest::newRow("keine Rufannahme ohne Fernschaltung")
            << "Rufannahme=0" << QStringList{} << QStringList{"Warnung Rufannahme"} << "";
        // An arm report needs at least one group that can dial. Here the starts 1, 4 and 7 are all
        // empty, and the text lists them together.
        QTest::newRow("Scharfmeldung, keine Nummer erreichbar")
            << "ScharfMeldung=1; Rufnummer(1)=; Nummernzuordnung=1"
            << QStringList{"Warnung ScharfMeldung", "Fehler Rufnummer(1)"} << QStringList{}
            << "(Nr. 1, 4 und 7) ist leer";
        // Number 4 gives loop 2 a working group, so the arm report gets through. Loop 1 still has
        // no number and keeps its error.
        QTest::newRow("Scharfmeldung, eine Gruppe wählt")
            << "ScharfMeldung=1; Rufnummer(1)=; Rufnummer(4)=0421 4; Nummernzuordnung=1"
            << QStringList{"Fehler Rufnummer(1)"} << QStringList{"Warnung ScharfMeldung"} << "";
        // Mode 5 is the silent alarm with a speech path, which is useless if just pagers are
        // dialled. Loop 2 calls the same pagers in another mode and must not be warned about.
        // Nachricht is filled so that its absence adds no error.
        QTest::newRow("stiller Alarm mit Sprechweg nur zu Funkrufempfängern")
            << "Schleifenmodus=5,2,1; Rufnummer(1)=01681 2; Rufnummer(2)=0168 3; Nachricht=1"
            << QStringList{"Warnung Schleifenmodus(1)"} << QStringList{"Warnung Schleifenmodus(2)"}
            << "Schleife 1 ist ein stiller Alarm mit Sprechweg, wählt aber nur Funkrufempfänger (Nr. 1 und 2)";
        // One person among the numbers is enough to use the speech path, even when a pager comes
        // first.
        QTest::newRow("Sprechweg mit einer Person dahinter")
            << "Schleifenmodus=5,2,1; Rufnummer(1)=01681 2; Rufnummer(2)=0421 2; Nachricht=1" << QStringList{}
            << QStringList{"Warnung Schleifenmodus(1)"} << "";
        // Unlike a pager, a control centre counts as someone who can use the speech path.
        QTest::newRow("Sprechweg nur zu einer Leitstelle") << "Schleifenmodus=5,2,1; Rufnummer(1)=0421 2*; Nachricht=1"
                                                          << QStringList{} << QStringList{"Warnung Schleifenmodus(1)"} << "";
        // With endless repetition a confirmation has to end the dialling, and the locked code
        // prevents it. The lock is reported separately as a hint, so two findings are due.
        QTest::newRow("endlose Wiederholung, Bestätigung gesperrt")
            << "Wahlwiederholung=1; Bestaetigungscode=g" << QStringList{"Warnung Wahlwiederholung", "Hinweis Bestaetigungscode"}
            << QStringList{} << "der Bestätigungscode ist gesperrt, also kann niemand den Alarm bestätigen";
        // The groups are judged one by one: loop 1 reaches only a pager, which cannot confirm, and
        // the person at number 7 does not help because that number belongs to loop 3.
        QTest::newRow("endlose Wiederholung nur zu Funkrufempfängern")
            << "Wahlwiederholung=1; Nummernzuordnung=1; Rufnummer(1)=0168 1; Rufnummer(7)=0421 7; Nachricht=1"
            << QStringList{"Warnung Wahlwiederholung", "Fehler Rufnummer(4)"} << QStringList{}
            << "bei Schleife 1 werden nur Funkrufempfänger gewählt (Nr. 1), und die können nicht bestätigen";
        QTest::newRow("endlose Wiederholung, bestätigbar") << "Wahlwiederholung=1" << QStringList{}
                                                          << QStringList{"Warnung Wahlwiederholung"} << "";
    }
    void befunde()
    {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, muss);
        QFETCH(QStringList, nicht);
        QFETCH(QString, textTeil);
        TADDaten d = gesund();
        setzen(d, aenderung);
        const QList<Befund> b = pruefen(d);
        QStringList schluessel_;
        QStringList texte;
        for (const Befund &x : b) {
            schluessel_ << schluessel(x);
            texte << x.text;
        }
        const QString alle = texte.join(QLatin1Char('\n'));
        // A failure prints all keys found and all texts, which shows whether a rule stayed silent
        // or named another field.
        for (const QString &m : muss)
            QVERIFY2(schluessel_.contains(m), qPrintable(m + " fehlt in: " + schluessel_.join(", ") + "\n" + alle));
        for (const QString &n : nicht)
            QVERIFY2(!schluessel_.contains(n), qPrintable(n + " in: " + schluessel_.join(", ")));
        // Only the row without any change demands an empty list. Other rows with an empty muss are
        // checked against nicht and for the absence of errors.
        if (muss.isEmpty() && aenderung.isEmpty())
            QVERIFY2(b.isEmpty(), qPrintable(alle));
        if (!textTeil.isEmpty())
            QVERIFY2(alle.contains(textTeil), qPrintable(alle));
        // Fehler first, then Warnung, then Hinweis.
        for (int i = 1; i < b.size(); ++i)
            QVERIFY(b.at(i - 1).schwere <= b.at(i).schwere);
        // A row that causes an error must list at least one "Fehler" in muss, or it fails here.
        // The armed row with inactive loops lists just a warning, so hatFehler has to be false for
        // it.
        QCOMPARE(hatFehler(b), std::any_of(muss.begin(), muss.end(), [](const QString &s) { return s.startsWith("Fehler"); }));
    }

    // Each finding names a setting its rule reads, so the editor that opens
    // for it shows what the rule looked at.
    void befundNenntGelesenesFeld()
    {
        TADDaten d = gesund();
        // One record breaks several rules at once: a gap, a receiver without Nachricht, a locked
        // confirmation, the factory code and an empty main text. A rule that finds nothing in it
        // passes without being tested, so a new rule may need its trigger added here.
        setzen(d, "Rufnummer(1)=; Rufnummer(2)=0421 9*; Scharf=1; Bestaetigungscode=g; CodeNeu=4729; Haupttext=255");
        for (const PruefRegel &r : pruefRegeln()) {
            for (const Fund &f : r.finden({d, vokabular(), 7, QString::fromLatin1(kWerkscode)}))
                QVERIFY2(r.liest.contains(f.feld.feld), qPrintable(f.text));
        }
    }

    // A unit of another level: the settings it changes or does not carry are
    // Hinweise, as the firmware warning lists them; the same level adds none.
    void andereStufe_data()
    {
        // The record stays at level 7, while geraet is the level of the connected unit. An empty
        // muss means that no hint at all may appear.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("geraet");
        QTest::addColumn<QString>("muss");
        QTest::newRow("Impulsdauer entfällt unter 7") << "ImpulsdauerR2=8" << 6 << "Hinweis ImpulsdauerR2";
        QTest::newRow("stiller Alarm unter 5") << "Schleifenmodus=5,2,1" << 4 << "Hinweis Schleifenmodus(1)";
        QTest::newRow("gleiche Stufe") << "ImpulsdauerR2=8" << 7 << "";
    }
    void andereStufe()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, geraet);
        QFETCH(QString, muss);
        TADDaten d = gesund();
        setzen(d, aenderung);
        QStringList hinweise;
        for (const Befund &b : pruefen(d, geraet))
            if (b.schwere == Schwere::Hinweis)
                hinweise << schluessel(b);
        if (muss.isEmpty())
            QVERIFY2(hinweise.isEmpty(), qPrintable(hinweise.join(", ")));
        else
            QVERIFY2(hinweise.contains(muss), qPrintable(hinweise.join(", ")));
        // A difference in level may add hints but must not turn a healthy record into one with
        // errors.
        QVERIFY(!hatFehler(pruefen(d, geraet)));
    }

    // Arm reports and the endless repetition exist from level 6: below it
    // their rules are silent whatever the record holds.
    void abStufe_data()
    {
        // Each change runs at level 6 and at level 5. The same record must give the warning in the
        // first case and not in the second, which pins the limit from both sides.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("Scharfmeldung, Stufe 6") << "ScharfMeldung=1; Rufnummer(1)=" << 6 << "Warnung ScharfMeldung" << true;
        QTest::newRow("Scharfmeldung, Stufe 5") << "ScharfMeldung=1; Rufnummer(1)=" << 5 << "Warnung ScharfMeldung" << false;
        QTest::newRow("endlos, Stufe 6") << "Wahlwiederholung=1; Bestaetigungscode=g" << 6 << "Warnung Wahlwiederholung" << true;
        QTest::newRow("endlos, Stufe 5") << "Wahlwiederholung=1; Bestaetigungscode=g" << 5 << "Warnung Wahlwiederholung" << false;
    }
    void abStufe()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, stufe);
        QFETCH(QString, schluessel);
        QFETCH(bool, gefunden);
        TADDaten d = gesund();
        setzen(d, aenderung);
        QStringList alle;
        // The fetched column is also called schluessel and hides the function, hence the leading
        // "::" in the call. The vocabulary stays that of level 7; only the level passed to the
        // check varies.
        for (const Befund &b : einstellungenPruefen({d, vokabular(), stufe, QString::fromLatin1(kWerkscode)}))
            alle << ::schluessel(b);
        QVERIFY2(alle.contains(schluessel) == gefunden, qPrintable(alle.join(", ")));
    }

    // Hints alone do not call for the display before sending, nor does an empty list. A single
    // warning among hints is enough.
    void vorDemSenden()
    {
        QVERIFY(!vorDemSendenZeigen({}));
        QVERIFY(!vorDemSendenZeigen({{Schwere::Hinweis, "h", {}}}));
        QVERIFY(vorDemSendenZeigen({{Schwere::Hinweis, "h", {}}, {Schwere::Warnung, "w", {}}}));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungspruefung)
#include "test_einstellungspruefung.moc"
