// Paced sending as both programming windows run it: the string on the
// line with the code positions to hide, the time fields, whether an answer
// ends a wait, an early "G", the schedule, and the cancel.

#include "fakeport.h"
#include "lastfreieuhr.h"
#include "core/link/taktsenden.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/tasten/tastenfolge.h"

#include <QElapsedTimer>
#include <QTest>

using namespace tad;
using tad::test::FakePort;
using tad::test::LastfreieUhr;

class TestTaktsenden : public QObject {
    Q_OBJECT
private slots:
    void tastenstringBauen_data()
    {
        QTest::addColumn<QByteArray>("vorn");
        QTest::addColumn<QByteArray>("hinten");
        QTest::newRow("local") << QByteArray("*#*") << QByteArray("0");
        QTest::newRow("remote") << QByteArray("F*#*") << QByteArray("0E");
    }
    // The framing around the sequence without a blank; exactly the four
    // characters of the new code are hidden, not the same digits in a
    // phone number or the message.
    void tastenstringBauen()
    {
        QFETCH(QByteArray, vorn);
        QFETCH(QByteArray, hinten);
        const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
        TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
        d.Rufnummer(1) = QStringLiteral("4729");
        d.Nachricht = QStringLiteral("4729");
        const QString folge = tastenfolge(d, 7, v.haupt, v.schleife);
        const Taktauftrag a = tastenstring(vorn, folge, hinten);

        QCOMPARE(a.text, vorn + ZeichenEntfernen(folge, QLatin1Char(' ')).toLatin1() + hinten);
        QVERIFY(!a.text.contains(' '));
        QCOMPARE(a.verdeckt.size(), 4);
        QString echo;
        for (int i = 0; i < a.text.size(); ++i)
            echo += a.echo(i);
        const QString erwartet = QString::fromLatin1(vorn)
                                 + ZeichenEntfernen(tastenfolgeMaskiert(d, 7, v.haupt, v.schleife), QLatin1Char(' '))
                                 + QString::fromLatin1(hinten);
        QCOMPARE(echo, erwartet);
        QCOMPARE(echo.count(QStringLiteral("4729")), 2);
    }

    void zeiten_data()
    {
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<int>("gesendet");
        QTest::addColumn<QString>("gesamt");
        QTest::addColumn<QString>("rest");
        QTest::newRow("320 at 100 ms") << 320 << 100 << 0 << "37 s" << "37 s";
        QTest::newRow("320 at 100 ms, one sent") << 320 << 100 << 1 << "37 s" << "37 s";
        QTest::newRow("320 at 100 ms, 10 sent") << 320 << 100 << 10 << "37 s" << "36 s";
        QTest::newRow("320 at 100 ms, all sent") << 320 << 100 << 320 << "37 s" << "0 s";
        QTest::newRow("100 at 200 ms") << 100 << 200 << 0 << "23 s" << "23 s";
        QTest::newRow("100 at 200 ms, all sent") << 100 << 200 << 100 << "23 s" << "0 s";
        QTest::newRow("below half a second") << 4 << 100 << 0 << " s" << "0 s";
        QTest::newRow("1.15 s") << 10 << 100 << 0 << "1 s" << "1 s";
    }
    // "### s" prints no digit for zero, "##0 s" does; both round.
    void zeiten()
    {
        QFETCH(int, zeichen);
        QFETCH(int, intervall);
        QFETCH(int, gesendet);
        QFETCH(QString, gesamt);
        QFETCH(QString, rest);
        Taktauftrag a;
        a.text = QByteArray(zeichen, '1');
        a.intervall = intervall;
        QCOMPARE(zeitGesamtText(a.gesamtzeit()), gesamt);
        QCOMPARE(zeitRestText(gesendet == 0 ? a.gesamtzeit() : a.restzeit(gesendet)), rest);
    }

    void takt_data()
    {
        QTest::addColumn<bool>("antwortEndet");
        QTest::newRow("an echo stops the send") << true;
        QTest::newRow("only the timer paces") << false;
    }
    // A unit that echoes every character stops the local send at its first
    // echo (with "E"): no answer comes before the last character. The
    // remote pacing holds regardless. Each character is reported once, in
    // order, after it went out.
    void takt()
    {
        QFETCH(bool, antwortEndet);
        FakePort port;
        port.gegenstelle = [](char) { return QByteArray("."); };
        Verbindung v(&port);
        v.empfangSetzen(true);
        Taktauftrag a;
        a.text = "12345";
        a.intervall = 120;
        a.takt = antwortEndet ? Verbindung::Takt::AntwortEndetWarten : Verbindung::Takt::NurZeit;
        QList<int> gemeldet;
        QByteArray beimMelden;
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!taktSenden(v, a, [&](int i) {
            gemeldet << i;
            beimMelden = port.geschrieben;
        }));
        const qint64 ms = uhr.elapsed();
        QVERIFY2(antwortEndet ? ms < 300 : ms >= 5 * 120 - 5, qPrintable(QString::number(ms)));
        QCOMPARE(gemeldet, antwortEndet ? QList<int>({1}) : QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(beimMelden, antwortEndet ? QByteArray("1") : QByteArray("12345"));
        QCOMPARE(port.geschrieben, antwortEndet ? QByteArray("1E") : QByteArray("12345"));
        QCOMPARE(v.stoerung(), antwortEndet);
    }

    void fruehesG_data()
    {
        QTest::addColumn<QByteArray>("antworten");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QByteArray>("gesendet");
        // The unit answers the last key: an early "G" is no answer, and the
        // unit may refuse the rest; the send stops there with "E".
        QTest::newRow("one early G only") << QByteArray("G..") << false << QByteArray("*#*E");
        QTest::newRow("an early and a final G") << QByteArray("G.G") << false << QByteArray("*#*E");
        QTest::newRow("only the final G") << QByteArray("..G") << true << QByteArray("*#*123450");
    }
    // The send counts as done only when one "G" came after the last
    // character and nothing before it. antworten: what the unit sends
    // after the 3rd, 6th and last character ("." nothing).
    void fruehesG()
    {
        QFETCH(QByteArray, antworten);
        QFETCH(bool, ergebnis);
        QFETCH(QByteArray, gesendet);
        FakePort port;
        int n = 0;
        port.gegenstelle = [&](char) {
            ++n;
            const int k = n == 3 ? 0 : n == 6 ? 1 : n == 9 ? 2 : -1;
            return k >= 0 && antworten.at(k) == 'G' ? QByteArray("G") : QByteArray();
        };
        Verbindung v(&port);
        v.empfangSetzen(true);
        Taktauftrag a;
        a.text = "*#*123450";
        a.intervall = 40;
        QCOMPARE(taktSenden(v, a), ergebnis);
        QCOMPARE(port.geschrieben, gesendet);
        QVERIFY(v.puffer().isEmpty());
    }

    // The pacing holds over a long string although every character costs
    // the display some time; a late interval is made up by half an interval
    // at most, and a wait held up for several intervals (an error box) not
    // at all: no burst of characters afterwards. The schedule is held to
    // its bounds on the clock that stands still while a loaded machine
    // keeps this thread from a core (a delay no schedule can make up); the
    // distance between two characters is measured on the wall clock.
    void zeitplan()
    {
        FakePort port;
        QList<qint64> zeiten, wand;
        LastfreieUhr uhr;
        QElapsedTimer wanduhr;
        port.gegenstelle = [&](char) {
            zeiten << uhr.elapsed();
            wand << wanduhr.elapsed();
            return QByteArray();
        };
        Verbindung v(&port);
        Taktauftrag a;
        a.text = QByteArray(40, '1');
        a.intervall = 20;
        a.takt = Verbindung::Takt::NurZeit;
        uhr.start();
        wanduhr.start();
        QVERIFY(!taktSenden(v, a, [&](int i) {
            QElapsedTimer anzeige;
            anzeige.start();
            while (!anzeige.hasExpired(i == 20 ? 100 : 3)) {
            }
        }));
        QCOMPARE(zeiten.size(), 40);
        // 19 intervals before the hold-up, 19 after it.
        QVERIFY2(zeiten.at(19) - zeiten.at(0) < 19 * 20 + 15, qPrintable(QString::number(zeiten.at(19))));
        QVERIFY2(zeiten.at(39) - zeiten.at(20) < 19 * 20 + 15, qPrintable(QString::number(zeiten.at(39) - zeiten.at(20))));
        for (int i = 21; i < 40; ++i)
            QVERIFY2(wand.at(i) - wand.at(i - 1) >= 10, qPrintable(QString::number(i)));
    }

    void abbrechen_data()
    {
        QTest::addColumn<bool>("antwortEndet");
        QTest::addColumn<int>("nach");
        QTest::newRow("local, after the 5th") << true << 5;
        QTest::newRow("remote, after the 10th") << false << 10;
        QTest::newRow("remote, after the 1st") << false << 1;
    }
    // Cancel in the pause after a character: a 100 ms pause, then "E"; the
    // unit has got exactly the characters sent so far and the "E".
    void abbrechen()
    {
        QFETCH(bool, antwortEndet);
        QFETCH(int, nach);
        FakePort port;
        Verbindung v(&port);
        v.empfangSetzen(true);
        Taktauftrag a;
        a.text = "0123456789ABCDEFGHIJ";
        a.intervall = 60;
        a.takt = antwortEndet ? Verbindung::Takt::AntwortEndetWarten : Verbindung::Takt::NurZeit;
        int piepse = 0;
        qint64 pause = 0;
        QElapsedTimer uhr;
        const bool ok = taktSenden(v, a, [&](int i) {
            if (i != nach)
                return;
            QTimer::singleShot(10, &port, [&] {
                uhr.start();
                taktAbbrechen(v, [&] {
                    pause = uhr.elapsed();
                    ++piepse;
                    QCOMPARE(port.geschrieben, a.text.left(nach));
                });
            });
        });
        QVERIFY(!ok);
        QCOMPARE(port.geschrieben, a.text.left(nach) + "E");
        QCOMPARE(piepse, 1);
        QVERIFY2(pause >= 99, qPrintable(QString::number(pause)));
    }
};

QTEST_GUILESS_MAIN(TestTaktsenden)
#include "test_taktsenden.moc"
