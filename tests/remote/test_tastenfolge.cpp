/*
 * Compares the key string built from a default record with one phone number set against a full
 * expected string, for firmware 5 and 7. Both rows share the long common part and differ only in
 * the ending supplied by the data function.
 */
#include "model/programmzustand.h"
#include "model/vokabular.h"
#include "model/werkscode.h"
#include "remote/tastenfolge.h"

#include <QtTest>

using namespace tad;

class TestTastenfolge : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data();
    void workedExample();
};

void TestTastenfolge::workedExample_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("schluss");
    QTest::newRow("5") << 5 << QString();
    // Starts with a blank because it is appended directly after "7#4729#"; firmware 5 ends there.
    QTest::newRow("7") << 7 << QStringLiteral(" 13 1# 15 17 19 64#010# 68#002#");
}

void TestTastenfolge::workedExample()
{
    QFETCH(int, firmware);
    QFETCH(QString, schluss);
    const Vokabular v = vokabularFuer(firmware, Stringtabelle::eingebaut(), 0);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
    // Shows up as "41#0123456#"; entries left empty give just "42##".
    d.Rufnummer(1) = QStringLiteral("0123456");
    const QString erwartet = QStringLiteral(" 9# 40## 41#0123456# 42## 43## 44## 45## 46## 47## 48## 49## 11 92 93 81#8# 97 90"
                                            " 61#001# 62#001# 63#001# 65#020# 66#000# 67#120# 231 222 213"
                                            " 31## 32## 33## 3#*# 4*## 83## 82#*# 7#4729#")
                             + schluss;
    QCOMPARE(tastenfolge(d, firmware, v.haupt, v.schleife), erwartet);
}

QTEST_GUILESS_MAIN(TestTastenfolge)
#include "test_tastenfolge.moc"
