/*
 * Checks the settings report as a list of lines, before anything is laid out on paper. Each test
 * takes the standard record from grunddaten(), changes it through a function, and lets bericht()
 * run textBericht() with a fixed file name and time so that the result is repeatable. One test
 * pins the whole report with its attributes; the table of sections then compares only the lines
 * between two markers, cut out by zwischen(). Further tests cover line wrapping, masked codes, the
 * date format and the plain text form.
 */
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/report/bericht.h"
#include "core/report/protokoll.h"

#include "version.h"

#include <QtTest>

#include <functional>

using namespace tad;

namespace {

using Aenderung = std::function<void(TADDaten &)>;

Vokabular vokabular(int firmware) { return vokabularFuer(firmware, Stringtabelle::eingebaut(), 0); }

// The record is built with the word counts of level 7, even if bericht() then renders it for
// another level. Level 6, the other one used here, has the same 32 words, so the word numbers stay
// valid.
TADDaten grunddaten()
{
    const Vokabular v = vokabular(7);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("1234"));
    d.KdBezeichnung = QStringLiteral("Anlage Süd");
    return d;
}

const QDateTime kZeit(QDate(2026, 12, 22), QTime(9, 30));
const QString kStatus = QStringLiteral("/daten/sued.dat");

// Works on a new record for each call, so a change made by one row can't reach the next. The
// firmware argument selects both the level printed and the vocabulary.
QList<BerichtZeile> bericht(const Aenderung &aendern, int firmware = 7)
{
    TADDaten d = grunddaten();
    aendern(d);
    return textBericht(d, firmware, vokabular(firmware), {kStatus, kZeit});
}

// Keeps only the text of the lines. Height, bold, underline and the right-hand part are lost here
// and have to be checked on the lines themselves.
QStringList texte(const QList<BerichtZeile> &zeilen)
{
    QStringList t;
    for (const BerichtZeile &z : zeilen)
        t << z.text();
    return t;
}

// The lines between the first line equal to vor and the next line equal to
// nach (both left out).
QStringList zwischen(const QStringList &zeilen, const QString &vor, const QString &nach)
{
    const qsizetype a = zeilen.indexOf(vor);
    const qsizetype e = a < 0 ? -1 : zeilen.indexOf(nach, a + 1);
    // A missing marker returns a line saying so instead of an empty list, so the comparison fails
    // with a readable reason and can't pass for a section that is empty.
    if (e < 0)
        return {QStringLiteral("(%1 ... %2 not found)").arg(vor, nach)};
    return zeilen.mid(a + 1, e - a - 1);
}

// Position 0 of the list is number 0, which the report prints last as "Nr. 0". Numbers beyond the
// end of the list keep what the record holds.
void rufnummern(TADDaten &d, const QStringList &nummern)
{
    for (int n = 0; n < nummern.size(); ++n)
        d.Rufnummer(n) = nummern.at(n);
}

// Fills the main text from position 1 and marks the remaining positions up to 10 as unused with
// 255. Without that, words of the standard record would remain behind the new ones. The list may
// hold ten words at most.
void haupttext(TADDaten &d, std::initializer_list<int> woerter)
{
    int i = 1;
    for (int w : woerter)
        d.Haupttext(i++) = quint8(w);
    for (; i <= 10; ++i)
        d.Haupttext(i) = 255;
}

} // namespace

class TestBericht : public QObject {
    Q_OBJECT
private slots:
    // The title's date and time as a German installer reads them, whatever
    // the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The whole report of a fresh record, every line and its attributes.
    void ganzerBericht()
    {
        const QList<BerichtZeile> zeilen = bericht([](TADDaten &) {});
        // The version numbers come from version.h, so a new program version doesn't break the
        // comparison.
        const QString programm = QStringLiteral("TAD - Remote V%1.%2.%3 TAD-Firmwarestand:  7")
                                     .arg(version::major).arg(version::minor).arg(version::revision);
        // The trailing blanks after the name of the installation are part of the expected line,
        // and both codes appear as asterisks.
        const QStringList erwartet{
            "TAD - Einstellungen", "", programm, "", "Anlage Süd                              ", "", kStatus, "",
            "Anlage unscharf", "", "Mehrfrequenz - Wahlverfahren", "", "Betrieb an Amtsleitung mit Wähltonerkennung",
            "", "Rufannahme nach 8 Rufen", "", "Keine unendliche Wahlwiederholung", "",
            "Rufnummern für Schleife 1, 2, 3:", "Nr. 1: ", "Nr. 2: ", "Nr. 3: ", "Nr. 4: ", "Nr. 5: ", "Nr. 6: ",
            "Nr. 7: ", "Nr. 8: ", "Nr. 9: ", "Nr. 0: ", "", "Relais 1 für Alarmanlage", "",
            "Relais 2 für Alarmanlage, schaltet NICHT wenn unscharf.", "", "Alarmdauer 20 s", "",
            "Scharfschalt - Verzögerung 0 s", "", "Netzausfall - Melde - Verzögerung 120 min", "",
            "Auslöseverzögerung Schleife 1 = 1 s", "Auslöseverzögerung Schleife 2 = 1 s",
            "Auslöseverzögerung Schleife 3 = 1 s", "", "Schleife 1 als Alarmschleife mit Impulsauslösung",
            "Schleife 2 als Sabotageschleife mit Impulsauslösung", "Schleife 3 als 24 h - Schleife mit Impulsauslösung",
            "", "Haupttext: ", "\"*\"", "", "Schleifentext 1: \"kein Text\"", "Schleifentext 2: \"kein Text\"",
            "Schleifentext 3: \"kein Text\"", "", "Keine Scharf- / Unscharfmeldung via Telefon", "",
            "Aktivierungscode: gesperrt", "", "Bestätigungscode: \"*\"", "", "Neue Codenummer: ****",
            "Alte Codenummer: ****"};
        QCOMPARE(texte(zeilen), erwartet);

        // The title: underlined, 30 mm in, date and time at the right.
        QCOMPARE(zeilen[0].xMm, 30.0);
        QVERIFY(zeilen[0].unterstrichen);
        QCOMPARE(zeilen[0].rechts, QStringLiteral("22.12.2026 09:30"));
        QCOMPARE(zeilen[0].hoehePt, 10);
        // Every empty line is a gap at 12 pt; nothing else is, nothing else is
        // underlined, bold or indented.
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            const BerichtZeile &z = zeilen[i];
            QCOMPARE(z.hoehePt, z.text().isEmpty() ? 12 : 10);
            QVERIFY(!z.unterstrichen && z.rechts.isEmpty() && z.xMm == 0);
            for (const BerichtStueck &s : z.stuecke)
                QVERIFY(!s.fett);
        }
    }

    // Each branch, as the lines between two fixed lines of the report.
    void abschnitte_data()
    {
        // A row brings its change as a function, the level to render for, the two marker lines,
        // and the lines expected between them. The gaps next to a marker belong to the expected
        // lines, hence the empty strings at the ends of many rows.
        QTest::addColumn<Aenderung>("aendern");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("vor");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QStringList>("zeilen");
        // These markers are lines from the report of the unchanged record. A row can use one only
        // where its own change leaves that line as it is; for example, the pulse dialling row
        // can't use wahl.
        const QString status = kStatus, wahl = "Mehrfrequenz - Wahlverfahren", amt = "Betrieb an Amtsleitung mit Wähltonerkennung";
        const QString wwh = "Keine unendliche Wahlwiederholung", relais1 = "Relais 1 für Alarmanlage";
        const QString alarmdauer = "Alarmdauer 20 s", haupt = "Haupttext: ", aus = "Keine Scharf- / Unscharfmeldung via Telefon";
        const QString aktiv = "Aktivierungscode: gesperrt", schleife3 = "Auslöseverzögerung Schleife 3 = 1 s";

        // The lambda is wrapped in Aenderung because a data column accepts only its declared type,
        // and a bare lambda has a type of its own.
        QTest::newRow("armed") << Aenderung([](TADDaten &d) { d.Scharf = 1; }) << 7 << status << wahl
                               << QStringList{"", "Anlage scharf", ""};
        QTest::newRow("Scharf 2 counts as disarmed") << Aenderung([](TADDaten &d) { d.Scharf = 2; }) << 7 << status
                                                     << wahl << QStringList{"", "Anlage unscharf", ""};
        QTest::newRow("pulse dialling") << Aenderung([](TADDaten &d) { d.Waehlverfahren = 0; }) << 7 << "Anlage unscharf"
                                        << amt << QStringList{"", "Impuls - Wahlverfahren", ""};
        QTest::newRow("PBX with dial tone") << Aenderung([](TADDaten &d) { d.Waehlart = 1; }) << 7 << wahl
                                            << "Rufannahme nach 8 Rufen"
                                            << QStringList{"", "Betrieb an TK - Anlage mit Wähltonerkennung", ""};
        QTest::newRow("PBX without dial tone") << Aenderung([](TADDaten &d) { d.Waehlart = 2; }) << 7 << wahl
                                               << "Rufannahme nach 8 Rufen"
                                               << QStringList{"", "Betrieb an TK - Anlage ohne Wähltonerkennung", ""};
        // The text is missing but the gaps before and after it are still printed, so two empty
        // lines follow each other.
        QTest::newRow("unknown line kind prints nothing")
            << Aenderung([](TADDaten &d) { d.Waehlart = 3; }) << 7 << wahl << "Rufannahme nach 8 Rufen"
            << QStringList{"", ""};
        // The stored value is one less than the rings printed: 0 gives "1 Ruf" in the singular, 9
        // in the next row gives "10 Rufen".
        QTest::newRow("rings 0") << Aenderung([](TADDaten &d) { d.RufannahmeRufe = 0; }) << 7 << amt << wwh
                                 << QStringList{"", "Rufannahme nach 1 Ruf", ""};
        QTest::newRow("rings 9") << Aenderung([](TADDaten &d) { d.RufannahmeRufe = 9; }) << 7 << amt << wwh
                                 << QStringList{"", "Rufannahme nach 10 Rufen", ""};
        // With answering switched off, the stored number of rings is not printed at all.
        QTest::newRow("no answering") << Aenderung([](TADDaten &d) { d.Rufannahme = 0; }) << 7 << amt << wwh
                                      << QStringList{"", "Keine Rufannahme", ""};
        // The pause appears only as part of this line; with endless redial off, the report doesn't
        // mention it.
        QTest::newRow("endless redial, bold, gap")
            << Aenderung([](TADDaten &d) { d.Wahlwiederholung = 1; d.Waehlpause = 15; }) << 7
            << "Rufannahme nach 8 Rufen" << "Rufnummern für Schleife 1, 2, 3:"
            << QStringList{"", "!!! Unendliche Wahlwiederholung mit 15 min Pause !!!", ""};
        // The first number in the list is number 0 and so comes out last. Outer blanks are trimmed
        // and inner ones kept, as " 0 12 34 " shows, and a star at the end adds the control centre
        // note, even after a blank.
        QTest::newRow("numbers, control centre, empty")
            << Aenderung([](TADDaten &d) { rufnummern(d, {"110", "0123*", " 0 12 34 ", "", "0815 *"}); }) << 7
            << "Rufnummern für Schleife 1, 2, 3:" << relais1
            << QStringList{"Nr. 1: 0123* für Leitstellenbetrieb.", "Nr. 2: 0 12 34", "Nr. 3: ",
                           "Nr. 4: 0815 * für Leitstellenbetrieb.", "Nr. 5: ", "Nr. 6: ", "Nr. 7: ", "Nr. 8: ",
                           "Nr. 9: ", "Nr. 0: 110", ""};
        // With this assignment, numbers 1 to 9 split into three groups of three, one for each
        // loop, and number 0 follows under a heading for all loops. The usual heading changes, so
        // the line before it serves as the marker.
        QTest::newRow("numbers by loop")
            << Aenderung([](TADDaten &d) { d.Nummernzuordnung = 1; rufnummern(d, {"110", "1", "2", "3", "4", "5", "6", "7", "8", "9"}); })
            << 7 << wwh << relais1
            << QStringList{"", "Rufnummern für Schleife 1:", "Nr. 1: 1", "Nr. 2: 2", "Nr. 3: 3", "",
                           "Rufnummern für Schleife 2:", "Nr. 4: 4", "Nr. 5: 5", "Nr. 6: 6", "",
                           "Rufnummern für Schleife 3:", "Nr. 7: 7", "Nr. 8: 8", "Nr. 9: 9", "",
                           "Rufnummern für Schleife 1, 2, 3:", "Nr. 0: 110", ""};
        // An unknown relay value prints no text but keeps its gap, here for relay 2 and in the
        // next row for relay 1.
        QTest::newRow("relays remote, unknown")
            << Aenderung([](TADDaten &d) { d.Relais1 = 1; d.Relais2 = 3; }) << 7 << "Nr. 0: " << alarmdauer
            << QStringList{"", "Relais 1 für Fernschaltung", "", ""};
        QTest::newRow("relay 1 unknown, relay 2 remote")
            << Aenderung([](TADDaten &d) { d.Relais1 = 2; d.Relais2 = 2; }) << 7 << "Nr. 0: " << alarmdauer
            << QStringList{"", "", "Relais 2 für Fernschaltung", ""};
        QTest::newRow("walk test with pulse length from level 7")
            << Aenderung([](TADDaten &d) { d.Relais2 = 0; d.ImpulsdauerR2 = 3; }) << 7 << relais1 << alarmdauer
            << QStringList{"", "Relais 2 für Alarmanlage, schaltet wenn unscharf (Gehtest). Impulsdauer 3 s", ""};
        // The record is the same as in the row above; only the level differs, and the pulse length
        // is left out below 7.
        QTest::newRow("walk test at level 6 without pulse length")
            << Aenderung([](TADDaten &d) { d.Relais2 = 0; d.ImpulsdauerR2 = 3; }) << 6 << relais1 << alarmdauer
            << QStringList{"", "Relais 2 für Alarmanlage, schaltet wenn unscharf (Gehtest).", ""};
        QTest::newRow("times")
            << Aenderung([](TADDaten &d) {
                   d.Alarmdauer = 255; d.Scharfschaltverz = 60; d.Netzausfallverz = 5;
                   d.Ausloeseverz(1) = 0; d.Ausloeseverz(2) = 9; d.Ausloeseverz(3) = 99;
               })
            << 7 << "Relais 2 für Alarmanlage, schaltet NICHT wenn unscharf." << "Schleife 1 als Alarmschleife mit Impulsauslösung"
            << QStringList{"", "Alarmdauer 255 s", "", "Scharfschalt - Verzögerung 60 s", "",
                           "Netzausfall - Melde - Verzögerung 5 min", "", "Auslöseverzögerung Schleife 1 = 0 s",
                           "Auslöseverzögerung Schleife 2 = 9 s", "Auslöseverzögerung Schleife 3 = 99 s", ""};
        // The standard record already covers the alarm, sabotage and 24 h wordings. This row adds
        // the other three and the second kind of trigger.
        QTest::newRow("loop modes and triggers")
            << Aenderung([](TADDaten &d) {
                   d.Schleifenmodus(1) = 0; d.Schleifenmodus(2) = 4; d.Schleifenmodus(3) = 5;
                   d.Ausloesung(1) = 1; d.Ausloesung(2) = 0; d.Ausloesung(3) = 1;
               })
            << 7 << schleife3 << haupt
            << QStringList{"", "Schleife 1 inaktiv mit Zustandsauslösung",
                           "Schleife 2 als stiller Alarm ohne Sprechwegschaltung mit Impulsauslösung",
                           "Schleife 3 als stiller Alarm mit Sprechwegschaltung mit Zustandsauslösung", ""};
        // An unknown trigger leaves the line open; an unknown mode prints no
        // "Schleife"; the gap ends a line left open by the last loop.
        QTest::newRow("unknown trigger and mode")
            << Aenderung([](TADDaten &d) {
                   // Loop 1 has a known mode but an unknown trigger, so its line stays open. Loop
                   // 2 prints no mode, and its trigger text lands on that open line, which makes
                   // it read as loop 1 with pulse trigger. Loop 3 stays open again, and the gap
                   // merely ends it, so no empty line follows.
                   d.Schleifenmodus(1) = 3; d.Ausloesung(1) = 2; d.Schleifenmodus(2) = 6;
                   d.Ausloesung(2) = 0; d.Schleifenmodus(3) = 1; d.Ausloesung(3) = 7;
               })
            << 7 << schleife3 << haupt
            << QStringList{"", "Schleife 1 als Alarmschleife mit Impulsauslösung", "Schleife 3 als 24 h - Schleife"};
        // Without "*" among the words there is no place for a loop text, and the whole loop text
        // section is dropped.
        QTest::newRow("main text without *: no loop texts")
            << Aenderung([](TADDaten &d) { haupttext(d, {12, 13, 14, 16}); }) << 7 << haupt << aus
            << QStringList{"\"Gerät meldet Einbruch Alarm\"", ""};
        QTest::newRow("main text with *: loop texts")
            << Aenderung([](TADDaten &d) {
                   haupttext(d, {12, 13, 32});
                   // 20 is the word "Feuer". 0 and 200 name no word and print as empty quotes, but
                   // their lines remain.
                   d.Schleifentext(1) = 20; d.Schleifentext(2) = 0; d.Schleifentext(3) = 200;
               })
            << 7 << haupt << aus
            << QStringList{"\"Gerät meldet *\"", "", "Schleifentext 1: \"Feuer\"", "Schleifentext 2: \"\"",
                           "Schleifentext 3: \"\"", ""};
        // All ten positions are unused, which leaves just the pair of quotes.
        QTest::newRow("empty main text") << Aenderung([](TADDaten &d) { haupttext(d, {}); }) << 7 << haupt << aus
                                         << QStringList{"\"\"", ""};
        QTest::newRow("arm report and message")
            << Aenderung([](TADDaten &d) { d.ScharfMeldung = 1; d.Nachricht = QStringLiteral("123*"); }) << 7
            << "Schleifentext 3: \"kein Text\"" << aktiv
            << QStringList{"", "Scharf- / Unscharfmeldung via Telefon", "",
                           "Funkruf- / Leitstellennachricht: 123*                          ", ""};
        // A message of blanks counts as empty: neither its line nor its gap is printed, and only
        // the gap after the marker remains.
        QTest::newRow("message of blanks prints nothing")
            << Aenderung([](TADDaten &d) { d.Nachricht = QStringLiteral("   "); }) << 7 << aus << aktiv
            << QStringList{""};
        // "g" means locked and is written out without quotes, while a key is shown in quotes. The
        // row uses it for the confirmation code, since the activation code is already locked in
        // the standard record.
        QTest::newRow("codes") << Aenderung([](TADDaten &d) { d.Aktivierungscode = QStringLiteral("5"); d.Bestaetigungscode = QStringLiteral("g"); })
                               << 7 << aus << "Neue Codenummer: ****"
                               << QStringList{"", "Aktivierungscode: \"5\"", "", "Bestätigungscode: gesperrt", ""};
    }
    void abschnitte()
    {
        QFETCH(Aenderung, aendern);
        QFETCH(int, firmware);
        QFETCH(QString, vor);
        QFETCH(QString, nach);
        // QTEST compares the result with the column of that name in the current row.
        QTEST(zwischen(texte(bericht(aendern, firmware)), vor, nach), "zeilen");
    }

    void fettNurDieWahlwiederholung()
    {
        const QList<BerichtZeile> zeilen = bericht([](TADDaten &d) { d.Wahlwiederholung = 1; d.Waehlpause = 3; });
        const qsizetype i = texte(zeilen).indexOf("!!! Unendliche Wahlwiederholung mit 3 min Pause !!!");
        // indexOf() gives -1 if the line is missing. The check ends the test then, before the
        // index is used.
        QVERIFY(i > 0);
        QCOMPARE(zeilen[i].stuecke.size(), 1);
        QVERIFY(zeilen[i].stuecke[0].fett);
        // The gap that follows PDf ends its line at 12 pt.
        QCOMPARE(zeilen[i].hoehePt, 12);
        QCOMPARE(zeilen[i + 1].text(), QString());
    }

    // Words 22, 18 and 19 repeat to give 138 characters with the quotes. Within 70 characters a
    // line, the only break between words that works comes after the second "Netzausfall": 69
    // characters, then 68, with the blank at the break dropped.
    void langerHaupttext()
    {
        // Ten long words: well over 120 characters.
        const QList<BerichtZeile> zeilen =
            bericht([](TADDaten &d) { haupttext(d, {22, 18, 19, 22, 18, 19, 22, 18, 19, 22}); });
        const QStringList t = texte(zeilen);
        const QStringList haupt = zwischen(t, "Haupttext: ", "Keine Scharf- / Unscharfmeldung via Telefon");
        // Cuts off the gap that closes the section; the next check makes sure it really was an
        // empty line.
        const QStringList text = haupt.mid(0, haupt.size() - 1);
        QCOMPARE(haupt.constLast(), QString());
        QCOMPARE(text.size(), 2);
        for (const QString &z : text) {
            QVERIFY2(z.size() <= 70 && !z.isEmpty(), qPrintable(z));
            QVERIFY(!z.endsWith(QLatin1Char(' ')));
        }
        QVERIFY(text.constFirst().startsWith(QLatin1Char('"')));
        QVERIFY(text.constLast().endsWith(QLatin1Char('"')));
        // Puts back the blank that the line break replaced, so the words can be compared as one
        // text and a break inside a word would show.
        const QString ganz = text.join(QLatin1Char(' '));
        QVERIFY(ganz.size() >= 120);
        QCOMPARE(ganz, QStringLiteral("\"bitte bestätigen Netzausfall Temperatur bitte bestätigen Netzausfall "
                                      "Temperatur bitte bestätigen Netzausfall Temperatur bitte bestätigen\""));
    }

    // The personal codes never appear, whatever the record holds.
    void codesNieImKlartext_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("alt");
        QTest::newRow("digits") << "4711" << "0815";
        // The mask must be four asterisks for blanks too, so the printout doesn't reveal that a
        // code is unset.
        QTest::newRow("blanks") << "    " << "    ";
        QTest::newRow("asterisks and letters") << "**1a" << "g9#*";
    }
    void codesNieImKlartext()
    {
        QFETCH(QString, neu);
        QFETCH(QString, alt);
        const QStringList t = texte(bericht([&](TADDaten &d) { d.CodeNeu = neu; d.CodeAlt = alt; }));
        QCOMPARE(t.mid(t.size() - 2), (QStringList{"Neue Codenummer: ****", "Alte Codenummer: ****"}));
        const QString alles = t.join(QLatin1Char('\n'));
        // A code made of blanks is skipped, because runs of blanks occur elsewhere in the report
        // and would be found there.
        for (const QString &code : {neu, alt})
            if (!code.trimmed().isEmpty())
                QVERIFY2(!alles.contains(code), qPrintable(code));
    }

    // Both printouts of a visit carry the same German date and time, whatever
    // the system's locale.
    void datumWieImmerDeutsch_data()
    {
        QTest::addColumn<QString>("gebiet");
        for (const char *g : {"C", "en_US", "en_GB", "fr_FR", "ja_JP", "de_DE"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void datumWieImmerDeutsch()
    {
        QFETCH(QString, gebiet);
        // A default-constructed QLocale takes over the current default, which makes this the value
        // to restore.
        const QLocale vorher;
        QLocale::setDefault(QLocale(gebiet));
        const QList<BerichtZeile> text = bericht([](TADDaten &) {});
        const QList<BerichtZeile> protokoll = inbetriebnahmeProtokoll(grunddaten(), 7, kZeit, {}, vokabular(7), {});
        // Restored before the first comparison: a failing QCOMPARE leaves the function at once and
        // would pass the foreign locale on to later tests.
        QLocale::setDefault(vorher);
        const QString erwartet = QStringLiteral("22.12.2026 09:30");
        QCOMPARE(text.at(0).rechts, erwartet);
        QCOMPARE(protokoll.at(0).rechts, erwartet);
        // text() doesn't include the right-hand part of the title, so this shows that the time
        // also stands in the body of the protocol.
        QVERIFY(texte(protokoll).join('\n').contains(erwartet));
    }

    void alsText()
    {
        const QString text = berichtAlsText(bericht([](TADDaten &) {}));
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        // The right-hand part of the title follows its text after two blanks.
        QCOMPARE(zeilen[0], QStringLiteral("TAD - Einstellungen  22.12.2026 09:30"));
        QCOMPARE(zeilen.constLast(), QString());   // the last line ends too
        QCOMPARE(zeilen[zeilen.size() - 2], QStringLiteral("Alte Codenummer: ****"));
    }

    void isLst_data()
    {
        // Only a star as the last character that isn't blank marks a control centre number; blanks
        // around the number don't matter.
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("leitstelle");
        QTest::newRow("star at the end") << "0123*" << true;
        QTest::newRow("star and blanks") << " 0123*  " << true;
        QTest::newRow("star inside") << "01*23" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isLst()
    {
        QFETCH(QString, nummer);
        QFETCH(bool, leitstelle);
        // The result is the note itself, with its leading blank, ready to be appended to a number,
        // or an empty string.
        QCOMPARE(IsLST(nummer), leitstelle ? QStringLiteral(" für Leitstellenbetrieb.") : QString());
    }
};

QTEST_GUILESS_MAIN(TestBericht)
#include "test_bericht.moc"
