/*
 * Drives the list of word numbers behind the main-text editor: filling it from a record, adding,
 * removing and moving words, and turning it back into the ten stored positions. Two helpers build
 * a record or a ready list, and the tests then call the list as its buttons would. Contents,
 * selection and button states depend on each other, so the order of calls within a test matters.
 */
#include "core/editors/haupttextliste.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"

#include <QtTest>

using namespace tad;

class TestHaupttextListe : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void tenWordsLimitAdd();
    void removeNeedsASelection();
    void moveButtons_data();
    void moveButtons();
    void moving();
    void storing_data();
    void storing();

private:
    const Vokabular alt = vokabularFuer(3, Stringtabelle::eingebaut(), 0);
    const Vokabular neu = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
};

namespace {

// Positions not given hold kWortFrei, whatever the empty record had there. The record counts from
// 1, the list from 0, hence i + 1.
TADDaten mitHaupttext(const QList<int> &positionen)
{
    TADDaten d = leereDaten();
    d.Haupttext.v.fill(kWortFrei);
    for (int i = 0; i < positionen.size(); ++i)
        d.Haupttext(i + 1) = quint8(positionen.at(i));
    return d;
}

// Adds the words 1 to anzahl in order, so word k starts at index k - 1.
HaupttextListe mitWoertern(int anzahl)
{
    HaupttextListe l;
    for (int k = 1; k <= anzahl; ++k)
        l.hinzufuegen(k);
    return l;
}

} // namespace

void TestHaupttextListe::opening_data()
{
    QTest::addColumn<QList<int>>("positionen");
    QTest::addColumn<QList<int>>("nummern");
    QTest::addColumn<QString>("vorschau");
    QTest::newRow("default record") << QList<int>{32} << QList<int>{32} << QStringLiteral("* ");
    QTest::newRow("empty") << QList<int>{} << QList<int>{} << QString();
    // The 3 behind the 255 is not read, though it names a word.
    QTest::newRow("stops at the first unused position")
        << QList<int>{1, 2, 255, 3} << QList<int>{1, 2} << QStringLiteral("1 2 ");
    QTest::newRow("foreign numbers shown, not dropped") << QList<int>{0, 207, 21} << QList<int>{0, 207, 21}
        << QStringLiteral("unbekanntes Wort Nr. 0 unbekanntes Wort Nr. 207 Notruf ");
}

void TestHaupttextListe::opening()
{
    QFETCH(QList<int>, positionen);
    QFETCH(QList<int>, nummern);
    QFETCH(QString, vorschau);
    const HaupttextListe l = HaupttextListe::ausDaten(mitHaupttext(positionen));
    QCOMPARE(l.nummern(), nummern);
    // -1 means that nothing is selected.
    QCOMPARE(l.auswahl(), -1);
    QCOMPARE(haupttextVorschau(l.nummern(), neu.haupt), vorschau);
    // Removing becomes possible only once a word was added.
    QVERIFY(l.addAktiv());
    QVERIFY(!l.removeAktiv());
}

void TestHaupttextListe::tenWordsLimitAdd()
{
    // Opening with ten words leaves Add usable: the first press refuses and greys it.
    HaupttextListe l = HaupttextListe::ausDaten(mitHaupttext({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY(l.addAktiv());
    QVERIFY(!l.hinzufuegen(11));
    QVERIFY(!l.addAktiv());
    QCOMPARE(l.nummern().size(), 10);

    // Here the successful add of the tenth word greys the button at once, while ten loaded words
    // needed a refused press first.
    l = mitWoertern(9);
    QVERIFY(l.addAktiv());
    QVERIFY(l.hinzufuegen(10));
    QVERIFY(!l.addAktiv());
    QVERIFY(l.removeAktiv());

    // Removing index 4 of ten leaves nine words at 0 to 8 and frees a place, so Add comes back.
    l.waehlen(4);
    QVERIFY(l.entfernen());
    QVERIFY(l.addAktiv());
    QCOMPARE(l.auswahl(), 8);   // the last remaining word

    l = mitWoertern(10);
    l.leeren();
    QVERIFY(l.nummern().isEmpty());
    QVERIFY(l.addAktiv());
    QVERIFY(!l.removeAktiv());
}

void TestHaupttextListe::removeNeedsASelection()
{
    HaupttextListe l = mitWoertern(2);
    l.waehlen(-1);
    QVERIFY(!l.entfernen());
    QCOMPARE(l.nummern().size(), 2);
    l.waehlen(1);
    // The first call leaves one word and selects it, so the second works without another
    // waehlen(). That one empties the list and the selection returns to -1.
    QVERIFY(l.entfernen());
    QVERIFY(l.entfernen());
    QCOMPARE(l.auswahl(), -1);
    QVERIFY(!l.removeAktiv());
}

void TestHaupttextListe::moveButtons_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<bool>("hoch");
    QTest::addColumn<bool>("runter");
    // In these rows Down is off only where the selection equals the last index, anzahl - 1: with
    // three words -1 differs from 2, with an empty list it is equal.
    QTest::newRow("three, none selected") << 3 << -1 << false << true;
    QTest::newRow("three, first") << 3 << 0 << false << true;
    QTest::newRow("three, middle") << 3 << 1 << true << true;
    QTest::newRow("three, last") << 3 << 2 << true << false;
    QTest::newRow("one word") << 1 << 0 << false << false;
    QTest::newRow("empty") << 0 << -1 << false << false;
}

void TestHaupttextListe::moveButtons()
{
    QFETCH(int, anzahl);
    QFETCH(int, auswahl);
    QFETCH(bool, hoch);
    QFETCH(bool, runter);
    HaupttextListe l = mitWoertern(anzahl);
    l.waehlen(auswahl);
    QCOMPARE(l.upAktiv(), hoch);
    QCOMPARE(l.downAktiv(), runter);
}

void TestHaupttextListe::moving()
{
    HaupttextListe l = mitWoertern(3);
    l.waehlen(-1);
    l.runter();   // enabled, but nothing to move
    QCOMPARE(l.nummern(), (QList<int>{1, 2, 3}));
    // The selection follows the word: word 1 goes from index 0 to 1 and then 2, a further call
    // changes nothing, and hoch() brings it back to 1.
    l.waehlen(0);
    l.runter();
    QCOMPARE(l.nummern(), (QList<int>{2, 1, 3}));
    QCOMPARE(l.auswahl(), 1);
    l.runter();
    l.runter();   // already last
    QCOMPARE(l.nummern(), (QList<int>{2, 3, 1}));
    QCOMPARE(l.auswahl(), 2);
    l.hoch();
    QCOMPARE(l.nummern(), (QList<int>{2, 1, 3}));
    QCOMPARE(l.auswahl(), 1);
}

void TestHaupttextListe::storing_data()
{
    QTest::addColumn<QList<int>>("nummern");
    QTest::addColumn<QList<int>>("gespeichert");
    QTest::newRow("empty") << QList<int>{} << QList<int>(10, 255);
    // Numbers 31 and 30 both stand for "-", and the lower one is what gets stored.
    QTest::newRow("the second '-' is stored as the first")
        << QList<int>{31, 30, 28} << QList<int>{30, 30, 28, 255, 255, 255, 255, 255, 255, 255};
    QTest::newRow("foreign numbers kept") << QList<int>{207, 0, 5}
        << QList<int>{207, 0, 5, 255, 255, 255, 255, 255, 255, 255};
    QTest::newRow("ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 32} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 32};
}

void TestHaupttextListe::storing()
{
    QFETCH(QList<int>, nummern);
    QFETCH(QList<int>, gespeichert);
    // The stored positions count from 1 to 10, the expected list from 0.
    const VbArray<quint8, 10, 1> t = haupttextSpeichern(nummern, neu.haupt);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(int(t(i)), gespeichert.at(i - 1));
}

QTEST_GUILESS_MAIN(TestHaupttextListe)
#include "test_haupttextliste.moc"
