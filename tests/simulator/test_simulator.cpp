// The simulated unit without a pseudo-terminal: bytes in, answers out.

#include "core/link/datenblock.h"
#include "simulator/simulator.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"

#include <QTest>

using namespace tad;

namespace {

// The key string the program sends for the unit's own settings with one change.
QByteArray tastenMit(const Simulator &sim, const std::function<void(TADDaten &)> &aendern)
{
    TADDaten d = sim.einstellungen();
    aendern(d);
    const Vokabular v = vokabularFuer(sim.stufe(), Stringtabelle::eingebaut(), 0);
    return ZeichenEntfernen(tastenfolge(d, sim.stufe(), v.haupt, v.schleife), QLatin1Char(' ')).toLatin1();
}

// Answers after each character, joined with "|" so silences show.
QByteArray antworten(Simulator &sim, const QByteArray &eingabe)
{
    QByteArray out;
    for (char c : eingabe) {
        const QByteArray a = sim.empfangen(c);
        if (!a.isEmpty())
            out += (out.isEmpty() ? "" : "|") + a;
    }
    return out;
}

} // namespace

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void abfrage_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QByteArray>("muell");
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<bool>("zeilenvorschub");
        QTest::addColumn<QByteArray>("antwort");
        QTest::newRow("level 6") << 6 << QByteArray() << false << false << QByteArray("G|6");
        QTest::newRow("level 0") << 0 << QByteArray() << false << false << QByteArray("G|0");
        QTest::newRow("garbage") << 7 << QByteArray("x") << false << false << QByteArray("xG|x7");
        QTest::newRow("line feed") << 7 << QByteArray() << false << true << QByteArray("G\n|7");
        QTest::newRow("silent") << 7 << QByteArray() << true << false << QByteArray();
    }
    // The query's "P", "E", "V".
    void abfrage()
    {
        QFETCH(int, stufe);
        QFETCH(QByteArray, muell);
        QFETCH(bool, stumm);
        QFETCH(bool, zeilenvorschub);
        QFETCH(QByteArray, antwort);
        Stoerungen s;
        s.muell = muell;
        s.stumm = stumm;
        s.zeilenvorschub = zeilenvorschub;
        Simulator sim(stufe, QStringLiteral("1234"), s);
        QCOMPARE(antworten(sim, "PEV"), antwort);
    }

    // "S" gives the block of the unit's settings, with its level before
    // "EOF", or the wrong digit when asked to.
    void datenblock()
    {
        for (int stufe : {1, 4, 7}) {
            Simulator sim(stufe, QStringLiteral("1234"));
            const Vokabular v = vokabularFuer(stufe, Stringtabelle::eingebaut(), 0);
            const QByteArray block = sim.empfangen('S');
            QCOMPARE(block, datenblockErzeugen(sim.einstellungen(), stufe, v.haupt));
            QVERIFY(block.endsWith(QByteArray::number(stufe) + "EOF"));
        }
        Stoerungen s;
        s.falscheVersion = 3;
        Simulator falsch(7, QStringLiteral("1234"), s);
        QVERIFY(falsch.empfangen('S').endsWith("3EOF"));
    }

    // "P", the code, "*#*", the keys and "0": one "G" for the code and one
    // at the very end; the unit then holds the new settings and code.
    void programmieren()
    {
        Simulator sim(7, QStringLiteral("1234"));
        const QByteArray tasten = tastenMit(sim, [](TADDaten &d) {
            d.Alarmdauer = 77;
            d.Rufnummer(2) = QStringLiteral("0301234");
            d.CodeNeu = QStringLiteral("5555");
        });
        QByteArray eingabe = "P1234*#*" + tasten;
        QCOMPARE(antworten(sim, eingabe), QByteArray("G|G"));
        QCOMPARE(sim.programmierungen(), 0);
        QCOMPARE(sim.empfangen('0'), QByteArray("G"));
        QCOMPARE(sim.programmierungen(), 1);
        QCOMPARE(sim.einstellungen().Alarmdauer, quint8(77));
        QCOMPARE(sim.einstellungen().Rufnummer(2).trimmed(), QStringLiteral("0301234"));
        QCOMPARE(antworten(sim, "P1234"), QByteArray("G"));   // old code refused
        QCOMPARE(antworten(sim, "EP5555"), QByteArray("G|G")); // new code taken
    }

    void verweigert_data()
    {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QByteArray>("antwort");
        QTest::newRow("wrong code") << QByteArray("P4321*#*9#0") << QByteArray("G");
        QTest::newRow("no *#* after the code") << QByteArray("P1234#9#0") << QByteArray("G|G");
        QTest::newRow("malformed group") << QByteArray("P1234*#*9#5##0") << QByteArray("G|G");
        QTest::newRow("level-6 group at level 5") << QByteArray("P1234*#*9#130") << QByteArray("G|G");
    }
    // No final "G" and no change when the unit does not take the string.
    void verweigert()
    {
        QFETCH(QByteArray, eingabe);
        QFETCH(QByteArray, antwort);
        Simulator sim(5, QStringLiteral("1234"));
        const TADDaten vorher = sim.einstellungen();
        QCOMPARE(antworten(sim, eingabe), antwort);
        QCOMPARE(sim.programmierungen(), 0);
        QVERIFY(sim.einstellungen() == vorher);
    }

    void fern_data()
    {
        QTest::addColumn<int>("fernStufe");
        QTest::addColumn<QByteArray>("vorne");   // before the key string
        QTest::addColumn<int>("tasten");         // characters of it sent, -1 = all and "0"
        QTest::addColumn<QByteArray>("hinten");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<bool>("programmiert");
        QTest::newRow("level 7, whole string") << 7 << QByteArray("F*#*") << -1 << QByteArray("EV") << QByteArray("7")
                                               << true;
        QTest::newRow("level 5, whole string") << 5 << QByteArray("F*#*") << -1 << QByteArray("EV") << QByteArray("7")
                                               << true;
        // The keys go to the distant unit; the local one answers nothing meanwhile.
        QTest::newRow("commands are passed on") << 7 << QByteArray("FPV*#*") << -1 << QByteArray("E")
                                                << QByteArray() << false;
        QTest::newRow("cancelled after 10 keys") << 7 << QByteArray("F*#*") << 10 << QByteArray("EV")
                                                 << QByteArray("7") << false;
        QTest::newRow("no distant unit: F means nothing") << 0 << QByteArray("FV") << 0 << QByteArray()
                                                          << QByteArray("7") << false;
    }
    // Remote programming through the local unit: after "F" the distant unit
    // takes the keys; "E" ends the call, also one left unfinished.
    void fern()
    {
        QFETCH(int, fernStufe);
        QFETCH(QByteArray, vorne);
        QFETCH(int, tasten);
        QFETCH(QByteArray, hinten);
        QFETCH(QByteArray, antwort);
        QFETCH(bool, programmiert);
        Simulator lokal(7, QStringLiteral("1234"));
        const TADDaten lokalVorher = lokal.einstellungen();
        if (fernStufe > 0)
            lokal.ferneAnschliessen(Simulator(fernStufe, QStringLiteral("9999")));
        const Simulator *ferne = lokal.ferne();
        const TADDaten fernVorher = ferne ? ferne->einstellungen() : TADDaten{};
        const QByteArray folge = ferne ? tastenMit(*ferne, [](TADDaten &d) {
            d.Netzausfallverz = 33;
            d.Rufnummer(0) = QStringLiteral("110");
            d.CodeNeu = QStringLiteral("4711");
        }) + "0" : QByteArray();

        QCOMPARE(antworten(lokal, vorne + (tasten < 0 ? folge : folge.left(tasten)) + hinten), antwort);
        QVERIFY(!lokal.fernVerbunden());
        QVERIFY(lokal.einstellungen() == lokalVorher);
        QCOMPARE(lokal.programmierungen(), 0);
        if (!ferne)
            return;
        QCOMPARE(ferne->programmierungen(), programmiert ? 1 : 0);
        if (!programmiert) {
            QVERIFY(ferne->einstellungen() == fernVorher);
            // A call after the broken one programs from the start.
            antworten(lokal, "F*#*" + folge + "E");
            QCOMPARE(ferne->programmierungen(), 1);
        }
        QCOMPARE(ferne->einstellungen().Netzausfallverz, quint8(33));
        QCOMPARE(ferne->einstellungen().Rufnummer(0).trimmed(), QStringLiteral("110"));
        QCOMPARE(ferne->einstellungen().CodeNeu.str(), QStringLiteral("4711"));
    }

    void stoerungen()
    {
        Stoerungen s;
        s.fruehesG = true;
        Simulator frueh(7, QStringLiteral("1234"), s);
        QCOMPARE(antworten(frueh, "P1234*#*"), QByteArray("G|G|G"));

        Stoerungen h;
        h.auflegenNach = 2;
        Simulator auf(7, QStringLiteral("1234"), h);
        QCOMPARE(antworten(auf, "P"), QByteArray("G"));
        QVERIFY(!auf.aufgelegt());
        QCOMPARE(antworten(auf, "EV"), QByteArray());
        QVERIFY(auf.aufgelegt());

        // Garbage inside an answer, after its first character.
        Stoerungen d;
        d.muellDarin = "~~";
        Simulator darin(7, QStringLiteral("1234"), d);
        QCOMPARE(antworten(darin, "PEV"), QByteArray("G~~|7~~"));
        const QByteArray block = datenblockErzeugen(darin.einstellungen(), 7, vokabularFuer(7, Stringtabelle::eingebaut(), 0).haupt);
        QCOMPARE(darin.empfangen('S'), block.left(1) + "~~" + block.mid(1));

        // The line dropped while the unit sends: the answer is cut after
        // the characters counted, and nothing more comes.
        Stoerungen g;
        g.auflegenNachGesendet = 5;
        Simulator gesendet(7, QStringLiteral("1234"), g);
        QCOMPARE(gesendet.empfangen('P'), QByteArray("G"));
        QCOMPARE(gesendet.empfangen('S'), block.left(4));
        QVERIFY(gesendet.aufgelegt());
        QCOMPARE(gesendet.empfangen('V'), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSimulator)
#include "test_simulator.moc"
