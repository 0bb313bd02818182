/*
 * Checks the key string that tastenfolge builds from a settings record: groups of keys, each led
 * by a blank, in a fixed order. Most tests start from one example record and its full expected
 * string, change a few fields and compare the entire result, so unintended changes show as well.
 * The remaining tests cover the call that works on the program's global state, the removal of
 * characters, the masked form of the string and the code that holds after programming.
 */
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QtTest>
#include <functional>

using namespace tad;

using Change = std::function<void(TADDaten &)>;
// Test data columns keep their values as QVariant, so the function type must be a known metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Change)

class TestTastenfolge : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data();
    void workedExample();
    void groups_data();
    void groups();
    void optionalGroupsByLevel_data();
    void optionalGroupsByLevel();
    void recordUnchanged();
    void zeichenEntfernen_data();
    void zeichenEntfernen();
    void maskedCode();
    void codeAfterProgramming_data();
    void codeAfterProgramming();
};

namespace {

// The record of the worked example (the program's defaults with one number).
TADDaten example(const Vokabular &v)
{
    // The last argument is the code, which comes out as " 7#4729#" in the expected string.
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
    // Rufnummer(n) goes out as group 4n, so this number becomes " 41#0123456#" and the other nine
    // stay empty.
    d.Rufnummer(1) = QStringLiteral("0123456");
    return d;
}

// This is the complete string at level 5, and the start of it at higher levels, where further
// groups follow the code group. The blank before each group belongs to it: the rows below search
// for it too, so that " 9#" or " 11" finds the start of a group and not digits inside another one.
const QString kExample5 = QStringLiteral(
    " 9# 40## 41#0123456# 42## 43## 44## 45## 46## 47## 48## 49## 11 92 93 81#8# 97 90"
    " 61#001# 62#001# 63#001# 65#020# 66#000# 67#120# 231 222 213"
    " 31## 32## 33## 3#*# 4*## 83## 82#*# 7#4729#");

} // namespace

void TestTastenfolge::workedExample_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("schluss");
    QTest::newRow("5") << 5 << QString();
    // These are the default values of the groups that level 7 adds; optionalGroupsByLevel covers
    // the same groups with other values.
    QTest::newRow("7") << 7 << QStringLiteral(" 13 1# 15 17 19 64#010# 68#002#");
}

void TestTastenfolge::workedExample()
{
    QFETCH(int, firmware);
    QFETCH(QString, schluss);
    const Vokabular v = vokabularFuer(firmware, Stringtabelle::eingebaut(), 0);
    QCOMPARE(tastenfolge(example(v), firmware, v.haupt, v.schleife), kExample5 + schluss);
}

// Each row changes the example record and names the one group that must
// read differently (before -> after); everything else stays as in the
// example, so a change leaking into a neighbour group is caught.
void TestTastenfolge::groups_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // "before" must occur exactly once in kExample5, which groups() verifies. Where a group is to
    // vanish, a row can name its neighbour as well: " 11 92" becoming " 92" shows that only the
    // first of the two went.
    auto row = [](const char *name, Change c, const char *before, const char *after) {
        QTest::newRow(name) << c << QString::fromUtf8(before) << QString::fromUtf8(after);
    };
    row("Scharf 1", [](TADDaten &d) { d.Scharf = 1; }, " 9#", " 9*");
    row("Scharf 2", [](TADDaten &d) { d.Scharf = 2; }, " 9#", " 9*");
    row("number with blanks inside and before",
        [](TADDaten &d) { d.Rufnummer(3) = QStringLiteral(" 012 34 56"); }, " 43##", " 43#0123456#");
    row("control-centre number keeps its *",
        [](TADDaten &d) { d.Rufnummer(0) = QStringLiteral("0*12*"); }, " 40##", " 40#0*12*#");
    row("Nummernzuordnung 1", [](TADDaten &d) { d.Nummernzuordnung = 1; }, " 11", " 12");
    row("Nummernzuordnung 2 sends nothing", [](TADDaten &d) { d.Nummernzuordnung = 2; }, " 11 92", " 92");
    row("pulse dialling", [](TADDaten &d) { d.Waehlverfahren = 0; }, " 92", " 91");
    row("Waehlverfahren 2 sends nothing", [](TADDaten &d) { d.Waehlverfahren = 2; }, " 92 93", " 93");
    row("Waehlart 1", [](TADDaten &d) { d.Waehlart = 1; }, " 93", " 94");
    row("Waehlart 2", [](TADDaten &d) { d.Waehlart = 2; }, " 93", " 95");
    row("Waehlart 3 sends nothing", [](TADDaten &d) { d.Waehlart = 3; }, " 93 81", " 81");
    // The field holds one less than the number of rings, and the group has room for one digit: 0
    // is sent as 1, while 9 means ten rings and is sent as 0.
    row("ten rings", [](TADDaten &d) { d.RufannahmeRufe = 9; }, " 81#8#", " 81#0#");
    row("one ring", [](TADDaten &d) { d.RufannahmeRufe = 0; }, " 81#8#", " 81#1#");
    // With answering off the group is sent empty, whatever ring count the record still holds.
    row("no answering ignores rings", [](TADDaten &d) { d.Rufannahme = 0; d.RufannahmeRufe = 3; },
        " 81#8#", " 81##");
    row("Rufannahme 2 sends nothing", [](TADDaten &d) { d.Rufannahme = 2; }, " 81#8# 97", " 97");
    row("relay 1 remote", [](TADDaten &d) { d.Relais1 = 1; }, " 97", " 96");
    row("relay 2 walk test", [](TADDaten &d) { d.Relais2 = 0; }, " 97 90", " 97 99");
    row("relay 2 remote", [](TADDaten &d) { d.Relais2 = 2; }, " 97 90", " 97 98");
    row("relay 2 value 3 sends nothing", [](TADDaten &d) { d.Relais2 = 3; }, " 97 90", " 97");
    // Byte values are padded to three digits, so 1 reads 001 and 199 fills the field.
    row("trigger delay three digits", [](TADDaten &d) { d.Ausloeseverz(2) = 199; }, " 62#001#", " 62#199#");
    row("byte 255 as three digits", [](TADDaten &d) { d.Netzausfallverz = 255; }, " 67#120#", " 67#255#");
    // The group is 2, then the mode, then the loop: " 222" is mode 2 for loop 2, and mode 5 makes
    // it " 252".
    row("loop mode digit before loop digit", [](TADDaten &d) { d.Schleifenmodus(2) = 5; }, " 222", " 252");
    row("loop text word below the last", [](TADDaten &d) { d.Schleifentext(2) = 5; }, " 32##", " 32#05#");
    // Word 0 is a valid loop text and goes out as 00, whereas the main text leaves out a 0.
    row("loop text word 0", [](TADDaten &d) { d.Schleifentext(1) = 0; }, " 31##", " 31#00#");
    // Both strings are the same on purpose: a number past the vocabulary must send the empty group
    // that the example already has.
    row("loop text beyond the last", [](TADDaten &d) { d.Schleifentext(3) = 200; }, " 33##", " 33##");
    // 255 marks an empty position. It leaves no gap: 14, 255, 5 gives the two-digit numbers 14 and
    // 05 side by side.
    row("main text skips empty position",
        [](TADDaten &d) { d.Haupttext(1) = 14; d.Haupttext(2) = 255; d.Haupttext(3) = 5; }, " 3#*#", " 3#1405#");
    row("main text all empty", [](TADDaten &d) { d.Haupttext(1) = 255; }, " 3#*#", " 3##");
    // Positions 1 to 9 get the words 11 to 19 and position 10 gets word 32, which is sent as the
    // single key "*" instead of two digits.
    row("main text ten words",
        [](TADDaten &d) { for (int i = 1; i <= 10; ++i) d.Haupttext(i) = quint8(i == 10 ? 32 : i + 10); },
        " 3#*#", " 3#111213141516171819*#");
    // Position 1 keeps the "*" of the example; 40 and 0 are both dropped, and 7 follows as 07.
    row("main text position outside the vocabulary left out",
        [](TADDaten &d) { d.Haupttext(2) = 40; d.Haupttext(3) = 0; d.Haupttext(4) = 7; }, " 3#*#", " 3#*07#");
    row("message without blanks",
        [](TADDaten &d) { d.Nachricht = QStringLiteral(" 12 3*4 "); }, " 4*##", " 4*#123*4#");
    row("activation key", [](TADDaten &d) { d.Aktivierungscode = QStringLiteral("5"); }, " 83##", " 83#5#");
    // The letter "g" in the record stands for no key, so the group goes out empty.
    row("acknowledge blocked", [](TADDaten &d) { d.Bestaetigungscode = QStringLiteral("g"); }, " 82#*#", " 82##");
    // A text from a file may hold anything; only keys its group allows go
    // out, so "#" cannot end a group early and inject others (" 9#").
    row("number keeps only digits and *",
        [](TADDaten &d) { d.Rufnummer(2) = QStringLiteral("1#9#4*#1a\xe4-"); }, " 42##", " 42#194*1#");
    row("message keeps only digits and *",
        [](TADDaten &d) { d.Nachricht = QStringLiteral("1#9#4*#1"); }, " 4*##", " 4*#194*1#");
    row("activation key # sends nothing", [](TADDaten &d) { d.Aktivierungscode = QStringLiteral("#"); },
        " 83##", " 83##");
    row("acknowledge key letter sends nothing", [](TADDaten &d) { d.Bestaetigungscode = QStringLiteral("x"); },
        " 82#*#", " 82##");
    row("code of four digits", [](TADDaten &d) { d.CodeNeu = QStringLiteral("0815"); }, " 7#4729#", " 7#0815#");
    // Unlike the other code keys, which leave an empty group, a code that is not four digits
    // removes the whole group; an empty or partial code is never sent.
    row("short code is not sent", [](TADDaten &d) { d.CodeNeu = QStringLiteral("12"); }, " 7#4729#", "");
    row("code with # is not sent", [](TADDaten &d) { d.CodeNeu = QStringLiteral("1#9#"); }, " 7#4729#", "");
    row("code of blanks is not sent", [](TADDaten &d) { d.CodeNeu = QStringLiteral("    "); }, " 7#4729#", "");
}

void TestTastenfolge::groups()
{
    QFETCH(Change, change);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const Vokabular v = vokabularFuer(5, Stringtabelle::eingebaut(), 0);
    TADDaten d = example(v);
    change(d);
    QString expected = kExample5;
    // QString::replace changes every occurrence, so with a second match the expected string would
    // be altered in two places.
    QVERIFY2(expected.count(before) == 1, "the group must be unique in the example");
    expected.replace(before, after);
    QCOMPARE(tastenfolge(d, 5, v.haupt, v.schleife), expected);
}

void TestTastenfolge::optionalGroupsByLevel_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("tail");
    // In order: report, redial, trigger kind of loops 1 to 3, dial pause. The kind picks the
    // second digit: loop 1 has 15 for kind 0 and 16 for kind 1, loop 3 has 19 and 10.
    const QString six = QStringLiteral(" 14 1* 16 17 10 64#199#");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("5") << 5 << QString();
    QTest::newRow("6") << 6 << six;
    QTest::newRow("7") << 7 << six + QStringLiteral(" 68#009#");
    QTest::newRow("9") << 9 << six + QStringLiteral(" 68#009#");
}

void TestTastenfolge::optionalGroupsByLevel()
{
    QFETCH(int, firmware);
    QFETCH(QString, tail);
    // The vocabulary stays at level 7 in all rows, so that only the level passed to tastenfolge
    // decides which groups appear.
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = example(v);
    // These fields are set at every level; below 6 they must leave no trace in the string.
    d.ScharfMeldung = 1;
    d.Wahlwiederholung = 1;
    d.Ausloesung(1) = 1;
    d.Ausloesung(2) = 0;
    d.Ausloesung(3) = 1;
    d.Waehlpause = 199;
    d.ImpulsdauerR2 = 9;
    const QString s = tastenfolge(d, firmware, v.haupt, v.schleife);
    QVERIFY(s.startsWith(kExample5));
    QCOMPARE(s.mid(kExample5.size()), tail);

    // Values a row does not list send nothing; the rest is unchanged.
    if (firmware >= 6) {
        // The groups 14, 1* and 17 drop out, so the tail becomes " 16 10 64#199#", followed at
        // level 7 and above by " 68#009#".
        d.ScharfMeldung = 2;
        d.Wahlwiederholung = 2;
        d.Ausloesung(2) = 2;
        QCOMPARE(tastenfolge(d, firmware, v.haupt, v.schleife).mid(kExample5.size()),
                 QString(tail).remove(QStringLiteral(" 14 1*")).remove(QStringLiteral(" 17")));
    }
}

void TestTastenfolge::recordUnchanged()
{
    // Tastenfolge() without arguments works on global state, so the start values and the default
    // record are set first, and the changes come after them or they would be overwritten.
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().aendern([](TADDaten &d) {
        // The blanks must be missing from the keys but remain in the record, which shows whether
        // the cleaning was done on a copy.
        d.Rufnummer(4) = QStringLiteral(" 1 2 ");
        d.Haupttext(3) = 77;
    });
    // The serialised bytes are taken before the call, so that the record can be compared
    // afterwards as a whole and not field by field.
    const QByteArray before = datenZuBytes(Daten);
    const QStringList haupt = gWortHaupt;
    const QString s = Tastenfolge();
    QVERIFY(s.contains(QStringLiteral(" 44#12#")));
    QCOMPARE(datenZuBytes(Daten), before);
    QCOMPARE(gWortHaupt, haupt);
    QCOMPARE(gFirmware, quint8(7));
}

void TestTastenfolge::zeichenEntfernen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("zeichen");
    QTest::addColumn<QString>("result");
    QTest::newRow("blanks everywhere") << QStringLiteral("  0 12 3  ") << QChar(' ') << QStringLiteral("0123");
    // Blanks at both ends are trimmed whatever character is asked for; only then do the stars go.
    // The inner blank stays, as it is not the character to remove.
    QTest::newRow("other character after trim") << QStringLiteral(" *#*9 *0 ") << QChar('*')
                                                << QStringLiteral("#9 0");
    QTest::newRow("empty") << QString() << QChar(' ') << QString();
    QTest::newRow("only blanks") << QStringLiteral("     ") << QChar('x') << QString();
    // Only true blanks are trimmed at the ends, unlike QString::trimmed, which would take the tabs
    // as well.
    QTest::newRow("tab is not a blank") << QStringLiteral("\t1 2\t") << QChar(' ') << QStringLiteral("\t12\t");
}

void TestTastenfolge::zeichenEntfernen()
{
    QFETCH(QString, text);
    QFETCH(QChar, zeichen);
    QFETCH(QString, result);
    const QString copy = text;
    QCOMPARE(ZeichenEntfernen(text, zeichen), result);
    QCOMPARE(text, copy);
}

void TestTastenfolge::maskedCode()
{
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = example(v);
    d.Aktivierungscode = QStringLiteral("7");  // " 83#7#" must not be taken for the code group
    d.Bestaetigungscode = QStringLiteral("7");
    const QString plain = tastenfolge(d, 7, v.haupt, v.schleife);
    const QString masked = tastenfolgeMaskiert(d, 7, v.haupt, v.schleife);
    // Building the expectation from the plain string demands that everything else, including the
    // groups after the code, is identical in both forms.
    QCOMPARE(masked, QString(plain).replace(QStringLiteral(" 7#4729#"), QStringLiteral(" 7#****#")));
}

void TestTastenfolge::codeAfterProgramming_data()
{
    // The code the unit holds after taking a record: the new one exactly
    // when the sequence carries it, otherwise the one it had.
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<bool>("gesendet");
    QTest::addColumn<QString>("danach");
    QTest::newRow("new code sent") << "5678" << "1234" << true << "5678";
    // Here the resulting code is the same whether or not it was sent, so only the "gesendet"
    // column tells the two apart.
    QTest::newRow("same code sent") << "1234" << "1234" << true << "1234";
    QTest::newRow("three digits are not sent") << "567" << "1234" << false << "1234";
    QTest::newRow("letters are not sent") << "56a8" << "1234" << false << "1234";
    QTest::newRow("not sent, former code unknown") << "" << "" << false << "";
}

void TestTastenfolge::codeAfterProgramming()
{
    QFETCH(QString, neu);
    QFETCH(QString, bisher);
    QFETCH(bool, gesendet);
    QFETCH(QString, danach);
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = example(v);
    d.CodeNeu = neu;
    // For an empty code the search text becomes " 7##", so the last row also rules out an empty
    // code group.
    QCOMPARE(tastenfolge(d, 7, v.haupt, v.schleife).contains(QStringLiteral(" 7#%1#").arg(neu)), gesendet);
    QCOMPARE(codeNachProgrammierung(d, bisher), danach);
}

QTEST_GUILESS_MAIN(TestTastenfolge)
#include "test_tastenfolge.moc"
