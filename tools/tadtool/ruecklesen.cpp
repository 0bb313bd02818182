#include "ruecklesen.h"
#include "anschluss.h"
#include "anzeige.h"
#include "befehle.h"
#include "unterbrechung.h"
#include "werkzeugbedienung.h"

#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/uebertragung/programmstand.h"
#include "core/uebertragung/rueckleseablauf.h"

namespace tadtool {

using namespace tad;

int ruecklesen(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Ctrl+C from the start: in the query and during the blocks the unit
    // gets its "E", at the code prompt the call ends.
    Unterbrechung strgC;
    Anschluss anschluss;
    QStringList rest;
    if (const int ende = anschlussLesen(args, anschluss, rest, err); ende != kErfolg)
        return ende;
    const bool sicherung = sicherungGewuenscht(rest);
    QString basis;
    if (const qsizetype i = rest.indexOf(QLatin1String("--base")); i >= 0) {
        if (i + 1 >= rest.size())
            return falscherAufruf(err);
        basis = rest.at(i + 1);
        rest.remove(i, 2);
    }
    if (rest.size() != 1 || rest.at(0).startsWith(QLatin1String("--")))
        return falscherAufruf(err);
    const QString ziel = rest.at(0);
    if (!offlineStarten(basis, err))
        return kEingabeFehler;

    Werkzeugbedienung bedienung(anschluss, strgC, err);
    const Stufenbefund befund = stufeVorRuecklesen(bedienung, programmStand(true));
    if (!befund.weiter)
        return kEingabeFehler;
    stufeUebernehmen(befund);

    // The file written is the installation's: the journal names it.
    programmPfade();
    bedienung.zielSetzen(ziel);
    Rueckleseablauf ablauf(bedienung, {Vorgang::Ruecklesen, programmStand(true), ziel, sicherung});
    if (!ablauf.ausfuehren())
        return kEingabeFehler;
    out << LadeText(text::TadGespeichert) << steuerzeichenMaskiert(ziel) << '\n';
    return kErfolg;
}

} // namespace tadtool
