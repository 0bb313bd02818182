/*
 * Finds the unit's level and decides whether a transfer may go on. stufeAbfragen runs the query
 * and tells its outcome; the stufeVor functions reach it through the front end's stufeErfragen,
 * where an override can add its own rule, and then apply their own condition. The caller's record
 * is not changed: adjustments go into the copy inside the Stufenbefund.
 */
#include "stufenklaerung.h"
#include "core/link/datenblock.h"
#include "core/link/firmwareabfrage.h"
#include "core/link/leitungsereignis.h"
#include "core/link/stufenwechsel.h"
#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

namespace tad {

namespace {

std::optional<Mitteilung> abfrageFehler(const Bedienung &b, const AbfrageErgebnis &e)
{
    switch (e.status) {
    case AbfrageStatus::Ok: return std::nullopt;
    case AbfrageStatus::PortFehler:
        return Mitteilung{Mitteilung::Art::Stopp, {}, b.oeffnungsfehler(e.systemFehler, text::EmpfangOeffnungsfehler)};
    case AbfrageStatus::Verloren:
        return Mitteilung{Mitteilung::Art::Stopp, LadeText(text::VerbindungVerlorenTitel),
                          meldungVerbindungVerloren(Verlustfolge::NichtsGelesen)};
    default:
        return Mitteilung{Mitteilung::Art::Stopp, LadeText(text::KeineGueltigenDatenTitel),
                          meldungKeineGueltigenDaten()};
    }
}

// Without an answer the copy stays unadjusted. A level of 0 is still an answer and goes through
// the adjustment.
Stufenbefund befund(const Datenstand &s, std::optional<int> q)
{
    Stufenbefund r;
    r.stufe = q;
    r.daten = s.daten;
    if (q)
        firmwareAbfrageNachbereiten(r.daten, *q, s.online);
    return r;
}

bool uebertragbar(int stufe)
{
    return stufe >= 1 && firmwareUnterstuetzt(stufe);
}
} // namespace

std::optional<int> stufeAbfragen(Bedienung &b)
{
    if (b.abbruchVerlangt()) {
        b.abgebrochen(abbruchMitteilung());
        return std::nullopt;
    }
    QString fehler;
    const std::optional<QString> geraet = b.geraet(&fehler);
    b.abfrageBeginnt();
    // With no device the query is skipped and the reason travels as a PortFehler, so abfrageFehler
    // words it like a port that did not open.
    const AbfrageErgebnis e =
        geraet ? firmwareAbfragenAm(
            *geraet, [&b](int textNr) { return b.leitungsfehler(textNr); }, [&b](Verbindung &v) { b.verbunden(v); })
               : AbfrageErgebnis{AbfrageStatus::PortFehler, 0, fehler};
    // A cancel during the query is no failure of the unit.
    if (b.abbruchVerlangt()) {
        // The notice still has to end, but without a failure, so that the user is told only of the
        // cancel.
        b.abfrageEndet(std::nullopt);
        b.abgebrochen(abbruchMitteilung());
        return std::nullopt;
    }
    b.abfrageEndet(abfrageFehler(b, e));
    if (e.status != AbfrageStatus::Ok)
        return std::nullopt;
    return e.stufe;
}

Mitteilung firmwareWarnung(const Datenstand &s, int gespeichert, int angeschlossen, Textlauf warnung)
{
    // s carries the vocabulary of its own level only, so the other level's is fetched for the
    // comparison.
    const Vokabular neu = vokabularFuer(angeschlossen, Stringtabelle::eingebaut(), s.sprache);
    const QString aenderungen =
        stufenwechselText(stufenwechsel(s.daten, gespeichert, s.vokabular, angeschlossen, neu, s.online));
    return {Mitteilung::Art::Warnung, LadeText(text::FirmwareWarnungTitel),
            firmwareWarnungText(gespeichert, angeschlossen, warnung, aenderungen), kFirmwareHilfeThema};
}

Stufenbefund stufeVorSenden(Bedienung &b, const Datenstand &s)
{
    const std::optional<int> q = b.stufeErfragen();
    const int n = q.value_or(0);
    // The warning names what the change will do before it is made.
    if (n >= 1 && n != s.stufe)
        b.melden(firmwareWarnung(s, s.stufe, n, text::FirmwareWarnungSenden));
    Stufenbefund r = befund(s, q);
    // For a record of level 3, a unit of level 4 gives the warning and no start; no answer makes n
    // 0, which gives no start and no warning.
    r.weiter = n == s.stufe && uebertragbar(n);
    return r;
}

Stufenbefund stufeVorRuecklesen(Bedienung &b, const Datenstand &s)
{
    Stufenbefund r = befund(s, b.stufeErfragen());
    r.weiter = uebertragbar(r.uebernehmen());
    return r;
}

std::optional<int> stufeVorVergleich(Bedienung &b)
{
    const std::optional<int> q = b.stufeErfragen();
    // Unlike the two functions above, this returns only a usable level: 0 and unsupported ones
    // become nothing.
    return q && uebertragbar(*q) ? q : std::nullopt;
}

} // namespace tad
