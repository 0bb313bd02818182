/*
 * Pins the order of the twelve entries offered for a code key and the lookup that turns a stored
 * key into its position there. QtTest runs storedKey once for each row of storedKey_data.
 */
#include "core/editors/codetasten.h"

#include <QtTest>

using namespace tad;

class TestCodetasten : public QObject {
    Q_OBJECT
private slots:
    void entries();
    void storedKey_data();
    void storedKey();
};

void TestCodetasten::entries()
{
    const QStringList l = codeTastenEintraege();
    QCOMPARE(l, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "g= gesperrt"}));
}

void TestCodetasten::storedKey_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("index");
    QTest::newRow("blocked") << "g" << 11;
    QTest::newRow("any key") << "*" << 10;
    QTest::newRow("zero") << "0" << 9;
    QTest::newRow("one") << "1" << 0;
    QTest::newRow("nine") << "9" << 8;
    // A key that is not in the list gives index 0, the entry "1". Case counts: "g" finds 11, "G"
    // finds nothing.
    QTest::newRow("foreign hash") << "#" << 0;
    QTest::newRow("upper-case G") << "G" << 0;
    QTest::newRow("blank") << " " << 0;
}

void TestCodetasten::storedKey()
{
    QFETCH(QString, gespeichert);
    QFETCH(int, index);
    QCOMPARE(codeTastenIndex(codeTastenEintraege(), gespeichert), index);
}

QTEST_GUILESS_MAIN(TestCodetasten)
#include "test_codetasten.moc"
