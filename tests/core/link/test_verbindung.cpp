// The waits of an exchange on a port in memory: the query's wait window,
// paced sending, the read-back silence, and a port closed meanwhile.

#include "fakeport.h"
#include "lastfreieuhr.h"
#include "core/link/firmwareabfrage.h"
#include "core/link/verbindung.h"

#include <QElapsedTimer>
#include <QTest>

using namespace tad;
using tad::test::FakePort;
using tad::test::LastfreieUhr;

class TestVerbindung : public QObject {
    Q_OBJECT
private slots:

    // Characters arriving faster than the tick hold the window open without
    // starting its count again: 300 ms of ticks, 400 ms of data, then the
    // remaining 200 ms.
    void fensterZaehltWeiter()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        for (int t = 300; t < 700; t += 3)
            port.ankommen("x", t);
        QElapsedTimer uhr;
        uhr.start();
        v.WarteTimerIni(500);
        v.warten();
        const qint64 ms = uhr.elapsed();
        // The upper bound leaves room for a loaded machine, whose timers fire
        // late; ending before 750 ms would mean the count started again.
        QVERIFY2(ms > 750 && ms < 1500, qPrintable(QString::number(ms)));
        QCOMPARE(v.puffer().size(), 134);
    }

    // A window lasts its time on a busy machine too: the ticks the event
    // loop could not deliver while it was held up (300 ms, from 50 ms into
    // a 500 ms window) count all the same. Counted as turns of the loop,
    // the window would last some 800 ms, and a unit answering after it
    // would still get its answer in.
    void fensterUeberAufgehalteneSchleife()
    {
        FakePort port;
        Verbindung v(&port);
        QTimer::singleShot(50, &port, [] {
            QElapsedTimer aufgehalten;
            aufgehalten.start();
            while (!aufgehalten.hasExpired(300)) {
            }
        });
        QElapsedTimer wand;
        LastfreieUhr uhr;
        wand.start();
        uhr.start();
        v.WarteTimerIni(500);
        v.warten();
        QVERIFY2(wand.elapsed() >= 500, qPrintable(QString::number(wand.elapsed())));
        QVERIFY2(uhr.elapsed() < 650, qPrintable(QString::number(uhr.elapsed())));
    }

    // A device that never stops sending (the wrong device on the port, a
    // noisy line) holds a wait open only so long: the query's window and
    // the read-back's silence each end at twenty times their length.
    void dauerstromEndet_data()
    {
        QTest::addColumn<bool>("stille");
        QTest::newRow("query window") << false;
        QTest::newRow("read-back silence") << true;
    }
    void dauerstromEndet()
    {
        QFETCH(bool, stille);
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        QTimer strom;
        connect(&strom, &QTimer::timeout, &port, [&] { port.sofortAnkommen("x"); });
        strom.start(3);
        QElapsedTimer uhr;
        uhr.start();
        if (stille) {
            v.stilleAbwarten(50, [&v] { return v.puffer().contains("EOF"); });
        } else {
            v.WarteTimerIni(50);
            v.warten();
        }
        const qint64 ms = uhr.elapsed();
        QVERIFY2(ms >= 1000 && ms < 1600, qPrintable(QString::number(ms)));
    }

    // Nor can it grow the receive buffer without bound: the first
    // characters are kept (with the first "EOF" a block decodes from), the
    // rest of the flood is dropped.
    void pufferBegrenzt()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        port.ankommen("9EOF");
        for (int i = 1; i <= 40; ++i)
            port.ankommen(QByteArray(100000, 'x'), i);
        v.stilleAbwarten(100, [] { return false; });
        QCOMPARE(v.puffer().size(), Verbindung::kPufferHoechstens);
        QVERIFY(v.puffer().startsWith("9EOF"));
    }

    // The wait ends on the answer, not at the end of the window; with
    // collecting off, arriving data empty the buffer.
    void wartenBisAntwort()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        port.ankommen("G", 30);
        QElapsedTimer uhr;
        uhr.start();
        v.WarteTimerIni(500);
        v.warten([&v] { return v.puffer() != "G"; });
        QVERIFY(uhr.elapsed() < 400);
        QCOMPARE(v.puffer(), QByteArray("G"));

        v.empfangSetzen(false);
        port.ankommen("y", 10);
        v.WarteTimerIni(100);
        v.warten();
        QVERIFY(v.puffer().isEmpty());
    }

    void senden_data()
    {
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<int>("nachZeichen");   // the unit answers the n-th character
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QByteArray>("gesendet");
        const QByteArray alle("*#*123456");
        QTest::newRow("exactly G") << QByteArray("G") << 9 << true << alle;
        QTest::newRow("G and line feed") << QByteArray("G\n") << 9 << false << alle;
        QTest::newRow("no answer") << QByteArray() << 0 << false << alle;
        QTest::newRow("something before G") << QByteArray("xG") << 9 << false << alle;
        // Before the last character the unit is silent: what comes then is
        // a fault of the line; the send stops there and ends with "E".
        QTest::newRow("G before the last character") << QByteArray("G") << 3 << false << QByteArray("*#*E");
        QTest::newRow("noise inside the string") << QByteArray("~") << 7 << false << QByteArray("*#*1234E");
    }
    // One character per interval; the result is whether exactly "G" came
    // after the last character; the buffer is empty afterwards.
    void senden()
    {
        QFETCH(QByteArray, antwort);
        QFETCH(int, nachZeichen);
        QFETCH(bool, ergebnis);
        QFETCH(QByteArray, gesendet);
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        if (!antwort.isEmpty())
            port.ankommenNach(nachZeichen, antwort);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(v.SendString(20, "*#*123456"), ergebnis);
        QVERIFY(uhr.elapsed() >= 9 * 20 - 5 || !antwort.isEmpty());
        QCOMPARE(port.geschrieben, gesendet);
        QCOMPARE(v.stoerung(), gesendet.endsWith('E'));
        QVERIFY(v.puffer().isEmpty());
    }

    // A unit that echoes each character does not speed the send up: its
    // first echo stops it.
    void echoStopptSenden()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        connect(&v, &Verbindung::zeichenGesendet, &port, [&](int) { port.ankommen("."); });
        QVERIFY(!v.SendString(200, "12345"));
        QCOMPARE(port.geschrieben, QByteArray("1E"));
        QVERIFY(v.stoerung());
    }

    // The answer to the last character ends its wait, but never before half
    // an interval: the next send's first character keeps that distance.
    void antwortFruehestensNachHalbemIntervall()
    {
        FakePort port;
        port.gegenstelle = [](char) { return QByteArray("G"); };
        Verbindung v(&port);
        v.empfangSetzen(true);
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(v.SendString(200, "P"));
        const qint64 ms = uhr.elapsed();
        QVERIFY2(ms >= 99, qPrintable(QString::number(ms)));
        QVERIFY(!v.stoerung());
    }

    // The unit has a whole interval to answer the last character, however
    // late the schedule ran: a hold-up of one and a half intervals before
    // it is made up in the characters still to go out, never in the wait
    // for the answer (which would have been half an interval here).
    void antwortNachVerspaetung()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        connect(&v, &Verbindung::zeichenGesendet, &port, [&](int i) {
            if (i == 1) {
                QElapsedTimer aufgehalten;
                aufgehalten.start();
                while (!aufgehalten.hasExpired(300)) {
                }
            } else if (i == 2) {
                port.ankommen("G", 150);
            }
        });
        QVERIFY(v.SendString(200, "*#1"));
        QCOMPARE(port.geschrieben, QByteArray("*#1"));
    }

    // Closing the port (Cancel on an error box) ends a paced send at once.
    void schliessenBeendetSenden()
    {
        FakePort port;
        Verbindung v(&port);
        QTimer::singleShot(50, &port, [&] { port.close(); });
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!v.SendString(100, QByteArray(40, '1')));
        QVERIFY(uhr.elapsed() < 1000);
        QVERIFY(port.geschrieben.size() < 40);
        QVERIFY(v.gestoppt());

        v.WarteTimerIni(5000);
        uhr.restart();
        v.warten();
        QVERIFY(uhr.elapsed() < 100);
    }

    void abfrageStufe_data()
    {
        QTest::addColumn<QByteArray>("v");
        QTest::addColumn<QByteArray>("s");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QByteArray>("gesendet");
        QTest::newRow("plain level") << QByteArray("6") << QByteArray() << 6 << QByteArray("PEV");
        QTest::newRow("blanks, then digits, then more") << QByteArray("  5x") << QByteArray() << 5 << QByteArray("PEV");
        QTest::newRow("beyond a byte") << QByteArray("300") << QByteArray() << 255 << QByteArray("PEV");
        QTest::newRow("no digit: the block decides") << QByteArray("x") << QByteArray("ab2EOF") << 2
                                                      << QByteArray("PEVS");
        QTest::newRow("level 1 from the first of two EOF") << QByteArray("1") << QByteArray("1EOF2EOF") << 1
                                                           << QByteArray("PEVS");
        QTest::newRow("block without EOF keeps the V level") << QByteArray("2") << QByteArray("garbage") << 2
                                                             << QByteArray("PEVS");
        QTest::newRow("EOF at the very start keeps the V level") << QByteArray("1") << QByteArray("EOF") << 1
                                                                 << QByteArray("PEVS");
    }
    // The level as the query reads it from the answers to "V" and "S".
    void abfrageStufe()
    {
        QFETCH(QByteArray, v);
        QFETCH(QByteArray, s);
        QFETCH(int, stufe);
        QFETCH(QByteArray, gesendet);
        FakePort port;
        port.gegenstelle = [&](char c) -> QByteArray {
            switch (c) {
            case 'P': return "G";
            case 'V': return v;
            case 'S': return s;
            default: return {};
            }
        };
        Verbindung verbindung(&port);
        const AbfrageErgebnis e = firmwareAbfragen(verbindung);
        QCOMPARE(e.status, AbfrageStatus::Ok);
        QCOMPARE(e.stufe, stufe);
        QCOMPARE(port.geschrieben, gesendet);
        QVERIFY(verbindung.puffer().isEmpty());
    }

    // Read-back: done at "EOF", or after the silence following the last
    // character.
    void stille()
    {
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        port.ankommen("abc", 20);
        port.ankommen("def", 120);
        QElapsedTimer uhr;
        uhr.start();
        v.stilleAbwarten(150, [&v] { return v.puffer().contains("EOF"); });
        const qint64 ms = uhr.elapsed();
        QVERIFY2(ms >= 260 && ms < 900, qPrintable(QString::number(ms)));
        QCOMPARE(v.puffer(), QByteArray("abcdef"));

        v.puffer().clear();
        port.ankommen("12EOF", 20);
        uhr.restart();
        v.stilleAbwarten(2000, [&v] { return v.puffer().contains("EOF"); });
        QVERIFY(uhr.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(TestVerbindung)
#include "test_verbindung.moc"
