/*
 * Checks how the firmware level selects the word lists and how a change of level adapts the record
 * to them. firmwareSetzen() reloads the global lists gWortHaupt and gWortSchleife and corrects
 * word numbers and loop modes in the global record Daten that the new level doesn't have. Tests
 * therefore write the record through aendern() first, then set the level, then read the globals.
 * Since all of this is shared state, init() rebuilds it before each test function and data row.
 */
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"

#include <QtTest>

using namespace tad;

class TestVokabular : public QObject {
    Q_OBJECT
private slots:
    void init();
    void vocabularyOfLevel_data();
    void vocabularyOfLevel();
    void reloadKeepsRecordConsistent_data();
    void reloadKeepsRecordConsistent();
    void generationChangeKeepsLastWord_data();
    void generationChangeKeepsLastWord();
    void unknownLevelChangesNothing();
    void wordNumber();
};

void TestVokabular::init()
{
    ProgrammzustandStartwerte();
    DatenStandard();
}

void TestVokabular::vocabularyOfLevel_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("word21");
    QTest::addColumn<QString>("lastMain");
    // Levels 1 to 3 share a list of 26 words, levels 4 to 7 one of 32. Both end in "*", so the
    // word count and word 21 tell them apart.
    for (int f = 1; f <= 3; ++f)
        QTest::addRow("level %d", f) << f << 26 << QStringLiteral("Überfall") << QStringLiteral("*");
    for (int f = 4; f <= 7; ++f)
        QTest::addRow("level %d", f) << f << 32 << QStringLiteral("Notruf") << QStringLiteral("*");
}

void TestVokabular::vocabularyOfLevel()
{
    QFETCH(int, firmware);
    QFETCH(int, words);
    QFETCH(QString, word21);
    QFETCH(QString, lastMain);
    zustand().firmwareSetzen(quint8(firmware));
    QCOMPARE(gWortHaupt.size(), words);
    QCOMPARE(gWortSchleife.size(), words);
    // The first ten words are digits, starting with "1" and ending with "0", so word 10 is "0".
    QCOMPARE(gWortHaupt.first(), QStringLiteral("1"));
    QCOMPARE(gWortHaupt.at(9), QStringLiteral("0"));
    QCOMPARE(gWortHaupt.at(20), word21);
    QCOMPARE(gWortSchleife.at(20), word21);
    QCOMPARE(gWortHaupt.last(), lastMain);
    QCOMPARE(gWortSchleife.last(), QStringLiteral("kein Text"));
    // The loop words repeat the main words up to the last one.
    QCOMPARE(gWortSchleife.mid(0, words - 1), gWortHaupt.mid(0, words - 1));
    // These are words 26 to 31, which the longer list has between word 25 and the closing "*".
    if (words == 32)
        QCOMPARE(gWortHaupt.mid(25, 6), (QStringList{"Fehler", "Schleife", "Scharf", "Unscharf", "-", "-"}));
}

void TestVokabular::reloadKeepsRecordConsistent_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("before");    // a Haupttext / Schleifentext value
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<int>("modeAfter");
    QTest::newRow("32 words: 26 stays") << 4 << 26 << 26 << 3 << 3;
    QTest::newRow("32 words: 32 stays") << 7 << 32 << 32 << 5 << 5;
    // Level 3 has 26 words, so 27 to 199 fall back to 26, the last one. Values from 200 up are not
    // word numbers and must pass unchanged; the rows for 199 and 200 pin that border.
    QTest::newRow("26 words: 27 clamps") << 3 << 27 << 26 << 2 << 2;
    QTest::newRow("26 words: 31 clamps") << 3 << 31 << 26 << 3 << 3;
    QTest::newRow("26 words: 199 clamps") << 3 << 199 << 26 << 3 << 3;
    QTest::newRow("200 survives") << 3 << 200 << 200 << 3 << 3;
    QTest::newRow("254 survives") << 3 << 254 << 254 << 3 << 3;
    QTest::newRow("255 survives") << 3 << 255 << 255 << 3 << 3;
    // Up to level 4 the highest loop mode is 3, from level 5 on it is 5. Anything higher drops to
    // that limit: 4 becomes 3 at level 4, 9 becomes 5 at level 5.
    QTest::newRow("level 4: mode 4 becomes 3") << 4 << 1 << 1 << 4 << 3;
    QTest::newRow("level 3: mode 5 becomes 3") << 3 << 1 << 1 << 5 << 3;
    QTest::newRow("level 5: mode 4 stays") << 5 << 1 << 1 << 4 << 4;
    QTest::newRow("level 5: mode 9 becomes 5") << 5 << 1 << 1 << 9 << 5;
}

void TestVokabular::reloadKeepsRecordConsistent()
{
    QFETCH(int, firmware);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, modeBefore);
    QFETCH(int, modeAfter);
    zustand().aendern([&](TADDaten &d) {
        for (int i = 1; i <= 10; ++i)
            d.Haupttext(i) = quint8(before);
        for (int i = 1; i <= 3; ++i) {
            d.Schleifentext(i) = quint8(before);
            d.Schleifenmodus(i) = quint8(modeBefore);
        }
    });
    // The correction happens in this call, so the record must already hold the values to be
    // corrected.
    zustand().firmwareSetzen(quint8(firmware));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(int(Daten.Haupttext(i)), after);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(int(Daten.Schleifentext(i)), after);
        QCOMPARE(int(Daten.Schleifenmodus(i)), modeAfter);
    }
}

// Between the two vocabulary generations the last word ("*" of the main
// text, "kein Text" of the loop texts) keeps its meaning; other words keep
// their number or clamp.
void TestVokabular::generationChangeKeepsLastWord_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Number 26 is "*" in the short list, and "*" is number 32 in the long one, so the number has
    // to move for the word to stay.
    QTest::newRow("26 words to 32: * stays *") << 3 << 7 << 26 << 32;
    QTest::newRow("26 words to 32: 25 stays") << 2 << 4 << 25 << 25;
    QTest::newRow("32 words to 26: * stays *") << 7 << 3 << 32 << 26;
    // In the long list 26 is "Fehler". It fits the short list as a number and is kept, although
    // "*" stands there now; only the last word is carried over by meaning.
    QTest::newRow("32 words to 26: 26 keeps its number") << 7 << 1 << 26 << 26;
    QTest::newRow("26 words to 26") << 3 << 1 << 26 << 26;
    QTest::newRow("32 words to 32") << 5 << 7 << 26 << 26;
}

void TestVokabular::generationChangeKeepsLastWord()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, before);
    QFETCH(int, after);
    // The starting level must be set before the record is written, because the later conversion
    // depends on which list the record was in.
    zustand().firmwareSetzen(quint8(from));
    zustand().aendern([&](TADDaten &d) {
        d.Haupttext(1) = quint8(before);
        d.Schleifentext(2) = quint8(before);
    });
    // Has to be read now, as the next level change replaces the list.
    const QString haupt = gWortHaupt.value(before - 1);
    zustand().firmwareSetzen(quint8(to));
    QCOMPARE(int(Daten.Haupttext(1)), after);
    QCOMPARE(int(Daten.Schleifentext(2)), after);
    // The words are compared only if the number was the last of its old list. For 26 going from
    // level 7 to 1 the number stays but the word doesn't, so that row checks numbers alone.
    if (before == (from <= 3 ? 26 : 32))
        QCOMPARE(gWortHaupt.value(after - 1), haupt);
}

// Level 0 means "not determined" (a failed query): the record and the
// words it is read with stay as they are, and a later known level starts
// from the generation the record was in.
void TestVokabular::unknownLevelChangesNothing()
{
    // These values would not survive a low level: 32 and 27 exceed 26 words, and mode 5 exceeds 3.
    // Treating level 0 like levels 1 to 3 would therefore change the record.
    zustand().aendern([](TADDaten &d) {
        d.Haupttext(1) = 32;
        d.Haupttext(2) = 27;
        d.Schleifentext(1) = 32;
        d.Schleifenmodus(1) = 5;
    });
    const TADDaten vorher = Daten;
    zustand().firmwareSetzen(0);
    QVERIFY(Daten == vorher);
    QCOMPARE(gWortHaupt.size(), 32);
    QCOMPARE(gWortHaupt.value(Daten.Haupttext(1) - 1), QStringLiteral("*"));
    // Level 7 allows all of these values, so the record must still be the same after a known level
    // follows the unknown one.
    zustand().firmwareSetzen(7);
    QVERIFY(Daten == vorher);
}

void TestVokabular::wordNumber()
{
    // Numbers count from 1, which leaves 0 free for a word that is not in the list. "kein Text"
    // closes the loop list only, so the main list gives 0 for it.
    QCOMPARE(wortNummer(gWortHaupt, QStringLiteral("1")), 1);
    QCOMPARE(wortNummer(gWortHaupt, QStringLiteral("-")), 30); // first of two
    QCOMPARE(wortNummer(gWortHaupt, QStringLiteral("*")), 32);
    QCOMPARE(wortNummer(gWortHaupt, QStringLiteral("kein Text")), 0);
}

QTEST_GUILESS_MAIN(TestVokabular)
#include "test_vokabular.moc"
