/*
 * Places labelled statements on an axis of seconds in one pass with a running clock, and puts the
 * result into words. A point refers to its statement by index, so zeitleisteAlsText needs the same
 * list the points were built from.
 */
#include "zeitleiste.h"
#include "core/model/stringtabelle.h"

namespace tad {

QList<Zeitpunkt> zeitleiste(const QList<Aussage> &aussagen)
{
    QList<Zeitpunkt> out;
    int jetzt = 0, reihe = 0;
    for (int i = 0; i < aussagen.size(); ++i) {
        const Aussage &a = aussagen.at(i);
        // Skipped whole: a wait without a label does not advance the clock either.
        if (a.kurz.isEmpty())
            continue;
        switch (a.zeit.art) {
        case Zeitangabe::Art::Wartezeit:
            out << Zeitpunkt{i, jetzt, jetzt + a.zeit.sekunden, 0, false};
            jetzt += a.zeit.sekunden;
            reihe = 0;
            break;
        // The clock stays: after a 5 s wait, a 20 s duration spans 5 to 25 and the next step still
        // starts at 5.
        case Zeitangabe::Art::Dauer: out << Zeitpunkt{i, jetzt, jetzt + a.zeit.sekunden, 0, true}; break;
        case Zeitangabe::Art::Keine: out << Zeitpunkt{i, jetzt, jetzt, reihe++, false}; break;
        }
    }
    return out;
}

// The settings count in seconds and in minutes: so does the axis.
QString dauerText(int sekunden)
{
    // 119 stays in seconds, 120 becomes 2 minutes, 125 becomes 2 minutes 5 seconds.
    if (sekunden < 120)
        return LadeText(text::DauerSekunden).arg(sekunden);
    if (sekunden % 60 != 0)
        return LadeText(text::DauerMinutenSekunden).arg(sekunden / 60).arg(sekunden % 60);
    return LadeText(text::DauerMinuten).arg(sekunden / 60);
}

QString zeitleisteAlsText(const QList<Aussage> &aussagen, const QList<Zeitpunkt> &punkte)
{
    QString out;
    for (const Zeitpunkt &p : punkte) {
        const QString kurz = aussagen.at(p.aussage).kurz;
        out += (p.bisS == p.abS && aussagen.at(p.aussage).zeit.art == Zeitangabe::Art::Keine
                    ? LadeText(text::ZeitleistePunkt).arg(dauerText(p.abS), kurz)
                    : LadeText(text::ZeitleisteStrecke).arg(dauerText(p.abS), dauerText(p.bisS), kurz))
               + kZeilenumbruch;
    }
    return out;
}

} // namespace tad
