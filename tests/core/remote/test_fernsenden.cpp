// The remote key string and the judgement of its send on a port in memory:
// done only when every key went out, whatever came back.

#include "fakeport.h"
#include "core/model/vokabular.h"
#include "core/remote/fernprogrammierung.h"

#include <QtTest>

using namespace tad;
using tad::test::FakePort;

class TestFernsenden : public QObject {
    Q_OBJECT
private slots:
    // Framing, pace and hidden code: "F*#*", the keys without blanks, "0E";
    // 200 ms by the timer alone; the four characters of the new code.
    void tastenstring()
    {
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
        d.Rufnummer(3) = QStringLiteral(" 030 12 34");
        d.CodeNeu = QStringLiteral("8642");
        const Taktauftrag a = fernTastenstring(d, 7, v.haupt, v.schleife);
        QVERIFY(a.text.startsWith("F*#*9#"));
        QVERIFY(a.text.endsWith("#0E"));
        QVERIFY(a.text.contains("43#0301234#"));
        QVERIFY(!a.text.contains(' '));
        QCOMPARE(a.intervall, 200);
        QCOMPARE(a.takt, Verbindung::Takt::NurZeit);
        QString verdeckt;
        for (int i : a.verdeckt)
            verdeckt += QChar::fromLatin1(a.text.at(i));
        QCOMPARE(verdeckt, QStringLiteral("8642"));
        QCOMPARE(a.text.mid(a.verdeckt.first() - 2, 2), QByteArray("7#"));

        // 100 keys at this pace: "23 s" at the start, "0 s" after the last.
        Taktauftrag hundert = a;
        hundert.text = QByteArray(100, '1');
        QCOMPARE(zeitGesamtText(hundert.gesamtzeit()), QStringLiteral("23 s"));
        QCOMPARE(zeitRestText(hundert.restzeit(0)), QStringLiteral("23 s"));
        QCOMPARE(zeitRestText(hundert.restzeit(100)), QStringLiteral("0 s"));
    }

    void senden_data()
    {
        QTest::addColumn<int>("schliessenNach");   // keys; 0 = never
        QTest::addColumn<int>("abbrechenNach");
        QTest::addColumn<bool>("antworten");       // the port answers "G" to every key
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("every key out") << 0 << 0 << false << true;
        QTest::newRow("answers change nothing") << 0 << 0 << true << true;
        QTest::newRow("port closed under the send") << 5 << 0 << false << false;
        QTest::newRow("port closed after the last key") << 12 << 0 << false << false;
        QTest::newRow("cancelled") << 0 << 5 << false << false;
    }
    void senden()
    {
        QFETCH(int, schliessenNach);
        QFETCH(int, abbrechenNach);
        QFETCH(bool, antworten);
        QFETCH(bool, ergebnis);
        FakePort port;
        if (antworten)
            port.gegenstelle = [](char) { return QByteArray("G"); };
        Verbindung v(&port);
        Taktauftrag a;
        a.text = "F*#*9#0E1234";   // 12 keys
        a.intervall = 5;
        a.takt = Verbindung::Takt::NurZeit;
        const bool ok = fernSenden(v, a, [&](const Taktauftrag &t) {
            taktSenden(v, t, [&](int i) {
                if (i == schliessenNach)
                    port.close();
                if (i == abbrechenNach)
                    taktAbbrechen(v);
            });
        });
        QCOMPARE(ok, ergebnis);
        const int gesendet = schliessenNach ? schliessenNach : abbrechenNach ? abbrechenNach : int(a.text.size());
        QCOMPARE(port.geschrieben.left(gesendet), a.text.left(gesendet));
    }
};

QTEST_GUILESS_MAIN(TestFernsenden)
#include "test_fernsenden.moc"
