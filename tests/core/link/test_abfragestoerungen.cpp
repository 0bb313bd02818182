// The firmware query against the simulated unit on a real pseudo-terminal,
// through the program's serial code, for every fault a unit or a line may
// show: the outcome is the level or one of the query's failures, within a
// bounded time; no failure reports a level; a line that goes down with the
// device is a lost connection, without a box asking whether to ignore it;
// the port is closed afterwards.

#include "core/link/firmwareabfrage.h"
#include "core/link/zeitmass.h"
#include "core/model/texte.h"
#include "deskriptoren.h"
#include "simulator/ptysimulator.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace tad;
using tad::test::offeneDeskriptoren;

Q_DECLARE_METATYPE(AbfrageStatus)

class TestAbfragestoerungen : public QObject {
    Q_OBJECT
private slots:
    void matrix_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<Stoerungen>("s");
        QTest::addColumn<int>("wegNachMs");       // the device vanishes after so long (0: never)
        QTest::addColumn<AbfrageStatus>("status");
        QTest::addColumn<int>("ergebnis");        // the level found
        QTest::addColumn<bool>("box");            // a line-error box was shown
        const auto S = [](auto aendern) {
            Stoerungen s;
            aendern(s);
            return s;
        };
        const auto ok = AbfrageStatus::Ok, keine = AbfrageStatus::KeineAntwort;
        QTest::newRow("no fault") << 7 << Stoerungen{} << 0 << ok << 7 << false;
        QTest::newRow("no fault, level 2 asked for its block") << 2 << Stoerungen{} << 0 << ok << 2 << false;
        QTest::newRow("silence") << 7 << S([](Stoerungen &s) { s.stumm = true; }) << 0 << keine << 0 << false;
        QTest::newRow("garbage before answers") << 7 << S([](Stoerungen &s) { s.muell = "?"; }) << 0 << keine << 0
                                                << false;
        QTest::newRow("garbage before the block of a level-1 unit")
            << 1 << S([](Stoerungen &s) { s.muell = "x"; }) << 0 << keine << 0 << false;
        QTest::newRow("garbage inside answers") << 7 << S([](Stoerungen &s) { s.muellDarin = "?"; }) << 0 << keine
                                                << 0 << false;
        QTest::newRow("line dropped after the unit's first G")
            << 7 << S([](Stoerungen &s) { s.auflegenNachGesendet = 1; }) << 0 << AbfrageStatus::Verloren << 0
            << false;
        QTest::newRow("G with a line feed") << 7 << S([](Stoerungen &s) { s.zeilenvorschub = true; }) << 0 << keine
                                            << 0 << false;
        QTest::newRow("early G (only the key string)") << 7 << S([](Stoerungen &s) { s.fruehesG = true; }) << 0
                                                       << ok << 7 << false;
        QTest::newRow("wrong version digit, level 7 (not asked)")
            << 7 << S([](Stoerungen &s) { s.falscheVersion = 3; }) << 0 << ok << 7 << false;
        QTest::newRow("wrong version digit, level 1 (its block counts)")
            << 1 << S([](Stoerungen &s) { s.falscheVersion = 4; }) << 0 << ok << 4 << false;
        // Only the level is read: from "V", or the digit of a level-2 block.
        QTest::newRow("a bit flipped in every block, level 7 (not asked)")
            << 7 << S([](Stoerungen &s) { s.kippStelle = 21; }) << 0 << ok << 7 << false;
        QTest::newRow("a bit flipped in the block of a level-2 unit (its digit counts)")
            << 2 << S([](Stoerungen &s) { s.kippStelle = 21; }) << 0 << ok << 2 << false;
        QTest::newRow("noise during a key string (none sent)") << 7 << S([](Stoerungen &s) { s.rauschenNach = 1; })
                                                               << 0 << ok << 7 << false;
        QTest::newRow("slow, in time") << 6 << S([](Stoerungen &s) { s.langsam = 200; }) << 0 << ok << 6 << false;
        QTest::newRow("slow, too late") << 7 << S([](Stoerungen &s) { s.langsam = 700; }) << 0 << keine << 0
                                        << false;
        for (int n : {1, 2, 3, 4})
            QTest::newRow(qPrintable(QStringLiteral("line dropped after %1 characters").arg(n)))
                << (n == 4 ? 2 : 7) << S([n](Stoerungen &s) { s.auflegenNach = n; }) << 0
                << AbfrageStatus::Verloren << 0 << false;
        QTest::newRow("device vanishes while waiting") << 7 << Stoerungen{} << 200 << AbfrageStatus::Verloren
                                                       << 0 << false;
    }
    void matrix()
    {
        QFETCH(int, stufe);
        QFETCH(Stoerungen, s);
        QFETCH(int, wegNachMs);
        QFETCH(AbfrageStatus, status);
        QFETCH(int, ergebnis);
        QFETCH(bool, box);
        PtySimulator einheit(Simulator(stufe, QStringLiteral("1234"), s));
        QString fehler;
        QVERIFY2(einheit.starten(&fehler), qPrintable(fehler));
        const QString geraet = einheit.pfad();
        const int vorher = offeneDeskriptoren(geraet);
        if (wegNachMs > 0)
            QTimer::singleShot(skaliert(wegNachMs), &einheit, [&] { einheit.auflegen(); });
        QList<int> boxen;
        QElapsedTimer uhr;
        uhr.start();
        const AbfrageErgebnis e = firmwareAbfragenAm(geraet, [&](int text) {
            boxen << text;
            return false; // OK: go on where the line allows
        });
        // Four windows of 500 ms at most, each stretched only by arriving data.
        QVERIFY2(uhr.elapsed() < 4000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(e.status, status);
        QCOMPARE(e.stufe, ergebnis);
        QCOMPARE(!boxen.isEmpty(), box);
        if (box)
            QCOMPARE(boxen, QList<int>{text::LeitungUnbekannt});
        // A vanished device took the simulated unit's own descriptor with it.
        QVERIFY(offeneDeskriptoren(geraet) <= vorher - (status == AbfrageStatus::Verloren ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestAbfragestoerungen)
#include "test_abfragestoerungen.moc"
