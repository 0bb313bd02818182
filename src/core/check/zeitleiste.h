#pragma once
// The timeline of an event: its statements that carry a label, placed by
// their documented times. A wait (trigger delay, dial pause, report delay)
// moves what follows along the axis; a duration (a relay switched for the
// alarm duration) runs beside it from where it starts; a step without a
// time of its own (a call, the end of a round) keeps its place in order.

#include "verhalten.h"

#include <QList>
#include <QString>

namespace tad {

struct Zeitpunkt {
    int aussage;   // index into the event's statements
    int abS;       // documented seconds after the event where it begins
    int bisS;      // where it ends (abS for a step without a time)
    int reihe;     // steps at the same second, in order from 0; waits and durations 0
    bool nebenher; // a duration beside the main line
    bool operator==(const Zeitpunkt &) const = default;
};

QList<Zeitpunkt> zeitleiste(const QList<Aussage> &aussagen);

// "20 s", "12 min", "2 min 5 s".
QString dauerText(int sekunden);

// The timeline in words, one line per point: "5 s – 25 s  Relais 1".
QString zeitleisteAlsText(const QList<Aussage> &aussagen, const QList<Zeitpunkt> &punkte);

} // namespace tad
