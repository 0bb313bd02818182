// The time scale of the exchanges: only a factor in (0, 1] is taken, from
// the environment or a test, and a scaled time never drops to 0 ms.

#include "core/link/zeitmass.h"

#include <QTest>

#include <cmath>

using namespace tad;

class TestZeitmass : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each data row, so a factor set by skaliert() does not leak into the
    // next row: the scale goes back to what the environment gives.
    void cleanup() { zeitmassSetzen(zeitmassAusUmgebung()); }

    void ausUmgebung_data()
    {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<double>("faktor");
        QTest::newRow("unset") << QByteArray() << 1.0;
        QTest::newRow("a quarter") << QByteArray("0.25") << 0.25;
        QTest::newRow("one") << QByteArray("1") << 1.0;
        QTest::newRow("slower than real: refused") << QByteArray("4") << 1.0;
        QTest::newRow("zero: refused") << QByteArray("0") << 1.0;
        QTest::newRow("negative: refused") << QByteArray("-0.5") << 1.0;
        QTest::newRow("not a number") << QByteArray("schnell") << 1.0;
        QTest::newRow("nan") << QByteArray("nan") << 1.0;
        // A comma is no decimal point here: the text must not be read as 0.25, nor cut down to its
        // leading 0.
        QTest::newRow("decimal comma") << QByteArray("0,25") << 1.0;
    }
    void ausUmgebung()
    {
        QFETCH(QByteArray, wert);
        QFETCH(double, faktor);
        const QByteArray vorher = qgetenv("TAD_ZEITMASS");
        // The null array of the row "unset" removes the variable; an empty array that is not null
        // would set it to an empty value.
        if (wert.isNull())
            qunsetenv("TAD_ZEITMASS");
        else
            qputenv("TAD_ZEITMASS", wert);
        QCOMPARE(zeitmassAusUmgebung(), faktor);
        qputenv("TAD_ZEITMASS", vorher);
    }

    void skaliert_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("real pace") << 1.0 << 100 << 100;
        QTest::newRow("a quarter of the local interval") << 0.25 << 100 << 25;
        // 0.25 * 10 is 2.5, and the half is rounded up to 3.
        QTest::newRow("a quarter of the tick, rounded") << 0.25 << 10 << 3;
        // 0.001 * 10 is 0.01, which rounds to 0 and is then raised to 1.
        QTest::newRow("never 0 ms") << 0.001 << 10 << 1;
        QTest::newRow("0 stays 0 (a tick per turn of the loop)") << 0.25 << 0 << 0;
        QTest::newRow("a refused factor keeps the real pace") << 3.0 << 200 << 200;
    }
    void skaliert()
    {
        QFETCH(double, faktor);
        QFETCH(int, ms);
        QFETCH(int, ergebnis);
        zeitmassSetzen(faktor);
        // The qualifier is needed: inside the class the plain name finds this slot, which takes no
        // argument.
        QCOMPARE(tad::skaliert(ms), ergebnis);
    }
};

QTEST_GUILESS_MAIN(TestZeitmass)
#include "test_zeitmass.moc"
