#include "programmieren.h"
#include "anschluss.h"
#include "anzeige.h"
#include "befehle.h"
#include "unterbrechung.h"
#include "werkzeugbedienung.h"

#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/uebertragung/programmierablauf.h"
#include "core/uebertragung/programmstand.h"

namespace tadtool {

using namespace tad;

int programmieren(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Ctrl+C is the send window's Cancel, from the firmware query on: at
    // the code prompt it ends the call, in an exchange the unit gets its
    // "E" instead of being left in programming mode.
    Unterbrechung strgC;
    Anschluss anschluss;
    QStringList dateien;
    if (const int ende = anschlussLesen(args, anschluss, dateien, err); ende != kErfolg)
        return ende;
    const bool sicherung = sicherungGewuenscht(dateien);
    const bool pruefen = dateien.removeAll(QStringLiteral("--pruefung")) > 0;
    if (dateien.size() != 1)
        return falscherAufruf(err);
    if (!offlineStarten(dateien.at(0), err))
        return kEingabeFehler;

    Werkzeugbedienung bedienung(anschluss, strgC, err);
    bedienung.pruefenSetzen(pruefen);
    // The level of the file must be the unit's; the program's own record
    // is the one sent, as the query leaves it.
    const Stufenbefund befund = stufeVorSenden(bedienung, programmStand(true));
    if (!befund.weiter)
        return kEingabeFehler;
    stufeUebernehmen(befund);
    const std::optional<QString> code = codeLesen(strgC, err);
    if (strgC.eingetreten())
        return abgebrochen(err);
    if (!code)
        return kEingabeFehler;

    programmPfade();
    Programmierablauf ablauf(bedienung, {programmStand(true), *code, aktuelleDatei(), sicherung});
    const Programmierergebnis r = ablauf.ausfuehren();
    if (!r.programmiert)
        return kEingabeFehler;
    out << LadeText(text::TadProgrammiert) << '\n';
    if (!pruefen)
        return kErfolg;
    // The check's failure to read is said already.
    if (!r.pruefung)
        return kEingabeFehler;
    for (const QString &zeile : steuerzeichenMaskiert(pruefungsMeldung(r.pruefung->zeilen).split(kZeilenumbruch)))
        out << zeile << '\n';
    return gleich(r.pruefung->zeilen) ? kErfolg : kEingabeFehler;
}

} // namespace tadtool
