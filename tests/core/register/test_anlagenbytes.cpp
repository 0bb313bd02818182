// A row of the register as the cache keeps it in bytes: what was written
// comes back, and bytes that are not such a row (cut anywhere, with more
// after them, of another form) are refused without reading past their end.

#include "core/register/anlagenbytes.h"
#include "core/register/suche.h"

#include <QtTest>

using namespace tad;

namespace {

Anlage anlage()
{
    Anlage a;
    a.pfad = QStringLiteral("/kunden/weber.dat");
    a.art = Dateiart::FalschBenannt;
    a.grund = QStringLiteral("Grund mit Ümlaut\nund Zeile");
    a.version = QStringLiteral("TAD04");
    a.stufe = 7;
    for (int i = 0; i < kKundenfelder; ++i)
        a.kunde[size_t(i)] = i % 3 ? QStringLiteral("Feld %1 – Tölz 💡").arg(i) : QString();
    a.rufnummern = {QStringLiteral("0171 2345678"), QString(), QString(200, QLatin1Char('9'))};
    a.fehler = 1;
    a.warnungen = 300;
    a.hinweise = 70000;
    suchformenSetzen(a);
    return a;
}

} // namespace

class TestAnlagenbytes : public QObject {
    Q_OBJECT
private slots:
    void zurueck()
    {
        const Anlage a = anlage();
        Anlage b;
        QVERIFY(anlageAusBytes(anlageAlsBytes(a), b));
        QCOMPARE(b.art, a.art);
        QCOMPARE(b.grund, a.grund);
        QCOMPARE(b.version, a.version);
        QCOMPARE(b.stufe, a.stufe);
        QCOMPARE(b.kunde, a.kunde);
        QCOMPARE(b.rufnummern, a.rufnummern);
        QCOMPARE(b.fehler, a.fehler);
        QCOMPARE(b.warnungen, a.warnungen);
        QCOMPARE(b.hinweise, a.hinweise);
        QCOMPARE(b.suchformen, a.suchformen);
        QCOMPARE(b.suchtext, a.suchtext);
        // A row without numbers (no installation) keeps none.
        Anlage ohne;
        ohne.art = Dateiart::Fremd;
        b.rufnummern = {QStringLiteral("alt")};
        QVERIFY(anlageAusBytes(anlageAlsBytes(ohne), b));
        QVERIFY(b.rufnummern.isEmpty());
    }

    void keineZeile()
    {
        const QByteArray bytes = anlageAlsBytes(anlage());
        Anlage b;
        // Each cut is copied on its own, so that reading past it is seen
        // by the sanitizers.
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            const QByteArray teil = bytes.left(n);
            QVERIFY2(!anlageAusBytes(teil, b), qPrintable(QString::number(n)));
        }
        QVERIFY(!anlageAusBytes(bytes + '\0', b));
        QByteArray andereForm = bytes;
        andereForm[0] = char(andereForm[0] + 1);
        QVERIFY(!anlageAusBytes(andereForm, b));
        // A count beyond the bytes there are.
        QVERIFY(!anlageAusBytes(QByteArray("\x01\x00\x00\x00\x07", 5) + QByteArray(12, '\0') + QByteArray("\xff\xff\xff\xff\x0f"), b));
        QVERIFY(!anlageAusBytes(QByteArray(1, '\x01') + QByteArray(20, '\xff'), b));
    }
};

QTEST_GUILESS_MAIN(TestAnlagenbytes)
#include "test_anlagenbytes.moc"
