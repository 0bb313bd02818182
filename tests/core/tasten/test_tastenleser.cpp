// The simulated unit reads key strings back into settings: the key
// sequence of a record, read by a unit of the same level, must give the
// same settings; a malformed group must be refused.

#include "core/link/datenblock.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"
#include "core/tasten/tastenleser.h"

#include <QTest>

using namespace tad;

namespace {

Vokabular vokabular(int stufe) { return vokabularFuer(stufe, Stringtabelle::eingebaut(), 0); }

// The word counts come from the vocabulary of the same level, so the record fits the sequence that
// is built from it.
TADDaten standard(int stufe)
{
    const Vokabular v = vokabular(stufe);
    return standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
}

// Every field that the key sequence carries differs from the defaults.
TADDaten ausgefallen(int stufe)
{
    const Vokabular v = vokabular(stufe);
    TADDaten d = standard(stufe);
    d.Scharf = 1;
    d.Rufnummer(0) = QStringLiteral("0049301234*");
    d.Rufnummer(3) = QStringLiteral("110");
    // Forty digits is the longest number the reader takes; lesen_data has one of 41 that is
    // refused.
    d.Rufnummer(9) = QStringLiteral("0123456789012345678901234567890123456789");
    d.Nummernzuordnung = 1;
    d.Waehlverfahren = 0;
    d.Waehlart = 2;
    d.Rufannahme = 1;
    d.RufannahmeRufe = 9;
    d.Relais1 = 1;
    d.Relais2 = 2;
    d.Ausloeseverz(1) = 255;
    d.Ausloeseverz(2) = 0;
    d.Ausloeseverz(3) = 7;
    d.Alarmdauer = 254;
    d.Scharfschaltverz = 99;
    d.Netzausfallverz = 1;
    // Modes above 3 are refused below level 5, so lower levels get a mode they know.
    d.Schleifenmodus(1) = quint8(stufe >= 5 ? 5 : 3);
    d.Schleifenmodus(2) = 0;
    d.Schleifenmodus(3) = 2;
    d.Schleifentext(1) = 1;
    // The word count itself and one less lie on either side of the vocabulary's upper edge, since
    // words are numbered from 0.
    d.Schleifentext(2) = quint8(v.ns());
    d.Schleifentext(3) = quint8(v.ns() - 1);
    // Emptying all ten positions first keeps default words from staying behind the four that are
    // set next.
    d.Haupttext.v.fill(255);
    d.Haupttext(1) = 3;
    // The number of "*" is looked up by its text, so it follows the vocabulary of the level in
    // use.
    d.Haupttext(2) = quint8(wortNummer(v.haupt, QStringLiteral("*")));
    d.Haupttext(3) = 12;
    d.Haupttext(4) = quint8(v.nh() - 1);
    d.Nachricht = QStringLiteral("1234*5");
    d.Aktivierungscode = QStringLiteral("5");
    d.Bestaetigungscode = QStringLiteral("g");
    d.CodeNeu = QStringLiteral("9876");
    // From here on the fields travel only at level 6 and above, ImpulsdauerR2 only from level 7.
    // They are set at every level all the same.
    d.ScharfMeldung = 1;
    d.Wahlwiederholung = 1;
    d.Ausloesung(1) = 0;
    d.Ausloesung(2) = 1;
    d.Ausloesung(3) = 0;
    d.Waehlpause = 42;
    d.ImpulsdauerR2 = 200;
    return d;
}

// Ten words, answering on the first ring, a code key "*".
TADDaten voll(int stufe)
{
    TADDaten d = ausgefallen(stufe);
    // Ten words fill every position, the most a main text group may hold.
    for (int i = 1; i <= 10; ++i)
        d.Haupttext(i) = quint8(i);
    d.Rufannahme = 1;
    d.RufannahmeRufe = 0;
    d.Aktivierungscode = QStringLiteral("g");
    d.Bestaetigungscode = QStringLiteral("*");
    d.Relais2 = 0;
    d.Waehlart = 1;
    return d;
}

} // namespace

// Tests both ways of reading: tastenfolgeLesen takes a whole string and changes a record passed to
// it, while Tastenleser takes one key at a time and holds its own record. The first is checked
// against the writer tastenfolge, the second against the first.
class TestTastenleser : public QObject {
    Q_OBJECT
private slots:
    void rundweg_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("fall");
        for (int stufe : {5, 6, 7})
            for (int fall : {0, 1, 2}) {
                const QByteArray name = QByteArray("Stufe ") + QByteArray::number(stufe) + " Fall "
                                        + QByteArray::number(fall);
                QTest::newRow(name.constData()) << stufe << fall;
            }
    }
    // Reading a record's sequence into another record gives a record with
    // the same sequence and the same data block: every carried setting came
    // across. The base always differs from the record in every such field.
    void rundweg()
    {
        QFETCH(int, stufe);
        QFETCH(int, fall);
        const Vokabular v = vokabular(stufe);
        const TADDaten d = fall == 0 ? ausgefallen(stufe) : fall == 1 ? standard(stufe) : voll(stufe);
        // Reading the defaults into the unusual record checks the opposite direction: empty groups
        // must clear what is there.
        TADDaten r = fall == 0 ? standard(stufe) : ausgefallen(stufe);
        // The sequence has no end mark of its own. Without the closing "0" the reader would report
        // Unvollstaendig even after the last group.
        const QByteArray tasten = (tastenfolge(d, stufe, v.haupt, v.schleife) + QStringLiteral(" 0")).toLatin1();

        const LeseErgebnis e = tastenfolgeLesen(tasten, stufe, r, v.haupt, v.schleife);
        QCOMPARE(e.status, LeseStatus::Fertig);
        QCOMPARE(e.ende, tasten.size());
        // Both records are turned into keys again at the same level, so fields that this level
        // does not carry may differ without failing the test.
        QCOMPARE(tastenfolge(r, stufe, v.haupt, v.schleife), tastenfolge(d, stufe, v.haupt, v.schleife));
        QCOMPARE(datenblockErzeugen(r, stufe, v.haupt), datenblockErzeugen(d, stufe, v.haupt));
        QCOMPARE(r.Rufnummer(9).str(), d.Rufnummer(9).str());
        QCOMPARE(r.Haupttext, d.Haupttext);
        QCOMPARE(r.CodeNeu.str(), d.CodeNeu.str());
    }

    void lesen_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QByteArray>("tasten");
        QTest::addColumn<LeseStatus>("status");
        const auto F = LeseStatus::Fehlerhaft, U = LeseStatus::Unvollstaendig, E = LeseStatus::Fertig;
        QTest::newRow("end after one group") << 7 << QByteArray("9#0") << E;
        QTest::newRow("blanks between groups") << 7 << QByteArray(" 9# 65#020# 0") << E;
        // A string that could still become valid with more keys is unfinished, not faulty; compare
        // "9x" below, which no further key can save.
        QTest::newRow("group cut short") << 7 << QByteArray("41#0123") << U;
        QTest::newRow("nothing yet") << 7 << QByteArray("") << U;
        QTest::newRow("no group 5") << 7 << QByteArray("5") << F;
        QTest::newRow("unknown key after 9") << 7 << QByteArray("9x") << F;
        QTest::newRow("value above 255") << 7 << QByteArray("61#256#0") << F;
        QTest::newRow("four-digit value") << 7 << QByteArray("65#0020#0") << F;
        QTest::newRow("empty value") << 7 << QByteArray("65##0") << F;
        // The digits are group 2, mode, loop: "261" asks for mode 6 on loop 1, and "214" in the
        // next row for mode 1 on loop 4.
        QTest::newRow("loop mode 6") << 7 << QByteArray("261") << F;
        QTest::newRow("loop 4") << 7 << QByteArray("214") << F;
        QTest::newRow("loop mode 4 below level 5") << 4 << QByteArray("241") << F;
        QTest::newRow("word beyond the vocabulary") << 7 << QByteArray("3#99#0") << F;
        // The 22 digits are the words 01 to 11, each valid by itself, so it is their number that
        // causes the refusal.
        QTest::newRow("eleven words") << 7 << QByteArray("3#0102030405060708091011#0") << F;
        QTest::newRow("loop text of one digit") << 7 << QByteArray("31#5#0") << F;
        QTest::newRow("report group below level 6") << 5 << QByteArray("13") << F;
        QTest::newRow("redial below level 6") << 5 << QByteArray("1*") << F;
        QTest::newRow("trigger kind below level 6") << 5 << QByteArray("10") << F;
        // Reads as 1*, 1#, 15 and the closing 0. A 0 ends the string only where a new group could
        // start; after a 1 it would belong to group 10.
        QTest::newRow("redial and trigger kind at level 6") << 6 << QByteArray("1*1#150") << E;
        QTest::newRow("loop mode 5 at level 5") << 5 << QByteArray("2510") << E;
        QTest::newRow("dial pause below level 6") << 5 << QByteArray("64#010#") << F;
        QTest::newRow("pulse length below level 7") << 6 << QByteArray("68#002#") << F;
        QTest::newRow("pulse length at level 7") << 7 << QByteArray("68#002#0") << E;
        QTest::newRow("phone number too long") << 7 << QByteArray("40#01234567890123456789012345678901234567890#") << F;
        QTest::newRow("ring count not a digit") << 7 << QByteArray("81#*#") << F;
        // After "83##" the next key decides. A third "#" makes the second one the key and closes
        // the group; anything else, as in the next row, means the code was empty and the key
        // already starts a new group.
        QTest::newRow("code key '#' then next group") << 7 << QByteArray("83###9#0") << E;
        QTest::newRow("empty code then next group") << 7 << QByteArray("83##9#0") << E;
    }
    // A refused or unfinished string leaves the settings as they were.
    void lesen()
    {
        QFETCH(int, stufe);
        QFETCH(QByteArray, tasten);
        QFETCH(LeseStatus, status);
        const Vokabular v = vokabular(stufe);
        const TADDaten vorher = standard(stufe);
        TADDaten d = vorher;
        QCOMPARE(tastenfolgeLesen(tasten, stufe, d, v.haupt, v.schleife).status, status);
        // The complete record is compared, so even valid groups ahead of the faulty one must not
        // have been applied.
        if (status != LeseStatus::Fertig)
            QVERIFY(d == vorher);
    }

    // Key by key, as a unit reads while the keys come in: unfinished until
    // the closing "0", then the same settings as reading the whole string,
    // however many blanks lie inside a group.
    void schrittweise_data()
    {
        QTest::addColumn<QByteArray>("tasten");
        const Vokabular v = vokabular(7);
        const QByteArray folge = (tastenfolge(ausgefallen(7), 7, v.haupt, v.schleife) + QStringLiteral(" 0")).toLatin1();
        QTest::newRow("sequence") << folge;
        // Without the blanks this is "41#0815#0". 70000 blanks are more than a 16-bit counter can
        // hold, and they must neither end the group nor count towards its length.
        QTest::newRow("blanks inside a group") << QByteArray("4") + QByteArray(70000, ' ') + "1#" + QByteArray(5000, ' ')
                                                     + "0815#0";
        QTest::newRow("code key # before the next group") << QByteArray("83###9*0");
        // Group 5 does not exist, so "9#" is still unfinished and the third key turns the status
        // to Fehlerhaft.
        QTest::newRow("bad group") << QByteArray("9#5");
    }
    void schrittweise()
    {
        QFETCH(QByteArray, tasten);
        const Vokabular v = vokabular(7);
        TADDaten ganz = standard(7);
        const LeseErgebnis e = tastenfolgeLesen(tasten, 7, ganz, v.haupt, v.schleife);
        // The key that decides: the closing "0" or the bad key.
        const int entscheidend = e.status == LeseStatus::Fertig ? e.ende - 1 : e.ende;
        // The reader starts from the same defaults as "ganz", otherwise the final comparison would
        // also show differences that no key caused.
        Tastenleser leser(7, standard(7), v.haupt, v.schleife);
        for (int i = 0; i < tasten.size(); ++i) {
            const LeseStatus s = leser.weiter(tasten.at(i));
            if (i < entscheidend || e.status == LeseStatus::Unvollstaendig)
                QCOMPARE(s, LeseStatus::Unvollstaendig);
            else
                QCOMPARE(s, e.status);
        }
        QCOMPARE(leser.status(), e.status);
        if (e.status == LeseStatus::Fertig)
            QVERIFY(leser.daten() == ganz);
    }

    // The keys the sequence leaves open: a "##" code and a "#" code key.
    void codeTasten()
    {
        const Vokabular v = vokabular(7);
        TADDaten d = standard(7);
        // Reads as 83# with key "#" and its closing "#", then the empty group 82##, then the end.
        // The empty group is stored as "g".
        QCOMPARE(tastenfolgeLesen("83###82##0", 7, d, v.haupt, v.schleife).status, LeseStatus::Fertig);
        QCOMPARE(d.Aktivierungscode.str(), QStringLiteral("#"));
        QCOMPARE(d.Bestaetigungscode.str(), QStringLiteral("g"));
        // One string sets the same group twice and the later one wins: "81#0#" stores ten rings as
        // 9, then "81##" switches answering off.
        QCOMPARE(tastenfolgeLesen("81#0#81##0", 7, d, v.haupt, v.schleife).status, LeseStatus::Fertig);
        QCOMPARE(d.Rufannahme, quint8(0));
        QCOMPARE(d.RufannahmeRufe, quint8(9)); // "81##" keeps the ring count
    }
};

QTEST_GUILESS_MAIN(TestTastenleser)
#include "test_tastenleser.moc"
