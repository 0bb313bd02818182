// The timeline of an event: waits move what follows along the axis,
// durations run beside it from where they start, steps without a time keep
// their order at the second they are reached.

#include "core/check/zeitleiste.h"
#include "core/model/stringtabelle.h"
#include "testdaten.h"

#include <QtTest>

using namespace tad;
using namespace tad::test;

namespace {
// Built once and shared; made for level 7 whatever level a row passes to verhalten().
const Vokabular &vokabular()
{
    static const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    return v;
}

// "Wählpause 125-845" for a wait or duration, "Nr. 1 @125#0" for a step.
QStringList punkte(const QString &aenderung, int stufe, Ereignis e)
{
    const Vokabular &v = vokabular();
    TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
    // The numbers to dial come from the row alone; no number is added here first.
    setzen(d, aenderung);
    const QList<Aussage> a = verhalten(d, v, stufe, e);
    QStringList out;
    for (const Zeitpunkt &p : zeitleiste(a)) {
        // p.aussage is an index into a, so the timeline has to be made from this very list.
        const QString &kurz = a.at(p.aussage).kurz;
        if (a.at(p.aussage).zeit.art == Zeitangabe::Art::Keine)
            out << QStringLiteral("%1 @%2#%3").arg(kurz).arg(p.abS).arg(p.reihe);
        else
            out << QStringLiteral("%1 %2-%3%4").arg(kurz).arg(p.abS).arg(p.bisS).arg(p.nebenher ? " nebenher" : "");
    }
    return out;
}
} // namespace

// Rows check the computed points in a compact form; the last two slots check how seconds and the
// whole timeline are printed.
class TestZeitleiste : public QObject {
    Q_OBJECT
private slots:
    void punkte_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("ereignis");
        QTest::addColumn<QStringList>("erwartet");
        // The delay ends at 125, where the relays start and run beside the calls until 125 + 30 =
        // 155 without moving them. The three steps share second 125 and count 0 to 2. The pause of
        // 12 min adds 720 s, giving 845, where the count starts again at 0.
        QTest::newRow("Alarm mit Wiederholung")
            << "Rufnummer(1)=1; Rufnummer(2)=2*; Ausloeseverz=125,1,1; Alarmdauer=30; Wahlwiederholung=1; Waehlpause=12"
            << 7 << int(Ereignis::Schleife1)
            << QStringList{"Auslöseverzögerung 0-125",
                           "Relais 1 125-155 nebenher",
                           "Relais 2 125-155 nebenher",
                           "Nr. 1 @125#0",
                           "Nr. 2 @125#1",
                           "Ende @125#2",
                           "Wählpause 125-845",
                           "von vorn @845#0"};
        // A delay of 0 s still appears, as an empty span.
        QTest::newRow("stiller Alarm ohne Relais und ohne Wiederholung")
            << "Rufnummer(1)=1; Schleifenmodus=5,2,1; Ausloeseverz=0,1,1" << 7 << int(Ereignis::Schleife1)
            << QStringList{"Auslöseverzögerung 0-0", "Nr. 1 @0#0", "Ende @0#1"};
        // Loop 2 takes the second delay, 1 s. Both relays are set to remote switching, so neither
        // shows.
        QTest::newRow("Wiederholung unter Stufe 6 nicht")
            << "Rufnummer(1)=1; Wahlwiederholung=1; Relais1=1; Relais2=2" << 5 << int(Ereignis::Schleife2)
            << QStringList{"Auslöseverzögerung 0-1", "Nr. 1 @1#0", "Ende @1#1"};
        QTest::newRow("inaktive Schleife: leer")
            << "Schleifenmodus=0,2,1" << 7 << int(Ereignis::Schleife1) << QStringList{};
        // The setting is in minutes: 90 × 60 = 5400 s.
        QTest::newRow("Netzausfall") << "Netzausfallverz=90" << 7 << int(Ereignis::Netzausfall)
                                     << QStringList{"Netzausfallmeldeverzögerung 0-5400", "Meldung @5400#0"};
        QTest::newRow("Scharfschalten mit Meldung")
            << "Scharfschaltverz=45; ScharfMeldung=1" << 7 << int(Ereignis::Scharfschalten)
            << QStringList{"Scharfschaltverzögerung 0-45", "Meldung @45#0"};
        QTest::newRow("Anruf") << "" << 7 << int(Ereignis::Anruf) << QStringList{"Annahme @0#0"};
    }
    void punkte()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, stufe);
        QFETCH(int, ereignis);
        QFETCH(QStringList, erwartet);
        // The leading :: is needed, as inside the class the plain name finds this slot and not the
        // helper above.
        QCOMPARE(::punkte(aenderung, stufe, Ereignis(ereignis)), erwartet);
    }

    // Minutes start at 120 s, a rest of zero seconds is dropped (725 is 12 × 60 + 5), and long
    // times stay in minutes.
    void dauer_data()
    {
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 s";
        QTest::newRow("119 s") << 119 << "119 s";
        QTest::newRow("2 min") << 120 << "2 min";
        QTest::newRow("12 min 5 s") << 725 << "12 min 5 s";
        QTest::newRow("199 min") << 199 * 60 << "199 min";
    }
    void dauer()
    {
        QFETCH(int, sekunden);
        QFETCH(QString, text);
        QCOMPARE(dauerText(sekunden), text);
    }

    void alsText()
    {
        const Vokabular &v = vokabular();
        TADDaten d = standardDaten(v.nh(), v.ns(), "Kunde", "4729");
        setzen(d, "Netzausfallverz=3");
        const QList<Aussage> a = verhalten(d, v, 7, Ereignis::Netzausfall);
        // A span prints start and end, a step its one moment; 180 s reads as "3 min" in both.
        QCOMPARE(zeitleisteAlsText(a, zeitleiste(a)),
                 QString("0 s – 3 min  Netzausfallmeldeverzögerung\n3 min  Meldung\n"));
    }
};

QTEST_GUILESS_MAIN(TestZeitleiste)
#include "test_zeitleiste.moc"
