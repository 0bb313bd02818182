/*
 * Checks how schleifenmodiKorrigieren() adjusts the three loop modes for a firmware level. Each
 * row gives the level, the modes before and after, and whether the function must report a change.
 */
#include "core/model/schleifenregeln.h"
#include "core/model/taddaten.h"

#include <QtTest>

using namespace tad;

class TestSchleifenregeln : public QObject {
    Q_OBJECT
private slots:
    void correctionAtOpening_data();
    void correctionAtOpening();
};

void TestSchleifenregeln::correctionAtOpening_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<QList<int>>("nachher");
    QTest::addColumn<bool>("geaendert");
    // Up to level 4 the modes 4 and 5 both become 3, while a 3 stays, so {5, 4, 3} ends as {3, 3,
    // 3}.
    for (int f = 0; f <= 4; ++f)
        QTest::addRow("level %d silent modes become alarm loops", f)
            << f << QList<int>{5, 4, 3} << QList<int>{3, 3, 3} << true;
    QTest::newRow("level 4 nothing to correct") << 4 << QList<int>{0, 1, 3} << QList<int>{0, 1, 3} << false;
    QTest::newRow("level 5 keeps silent modes") << 5 << QList<int>{5, 4, 2} << QList<int>{5, 4, 2} << false;
    // A foreign value is not the dialog's to change without confirmation.
    QTest::newRow("level 7 keeps a foreign mode") << 7 << QList<int>{9, 0, 1} << QList<int>{9, 0, 1} << false;
}

void TestSchleifenregeln::correctionAtOpening()
{
    QFETCH(int, firmware);
    QFETCH(QList<int>, vorher);
    QFETCH(QList<int>, nachher);
    QFETCH(bool, geaendert);
    TADDaten d = leereDaten();
    // The record counts loops from 1, the list from 0.
    for (int n = 1; n <= 3; ++n)
        d.Schleifenmodus(n) = quint8(vorher.at(n - 1));
    const TADDaten ohneModi = d;
    QCOMPARE(schleifenmodiKorrigieren(d, firmware), geaendert);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(int(d.Schleifenmodus(n)), nachher.at(n - 1));
    // Putting the old modes back leaves any other changed field as the only possible difference.
    d.Schleifenmodus = ohneModi.Schleifenmodus;
    QCOMPARE(d, ohneModi);   // no other field touched
}

QTEST_APPLESS_MAIN(TestSchleifenregeln)
#include "test_schleifenregeln.moc"
