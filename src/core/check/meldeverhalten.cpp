// What the unit does without a loop's alarm: on a mains failure, when it
// is armed or disarmed, and when it is called. Little of it is documented
// beyond the settings' own meaning; the rest is said to be so.

#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"
#include "verhaltensteile.h"
#include "waehlfolge.h"

namespace tad::verhaltensteile {

namespace {
constexpr int kHilfeNetz = 930, kHilfeUebersicht = 800, kHilfeScharfVerz = 880, kHilfeSchleifen = 250;
constexpr int kHilfeMeldung = 270, kHilfeRufannahme = 960, kHilfeCodes = 280, kHilfeRelais = 230;
constexpr int kHinweisStern = 1612, kHinweisFunkruf = 1614, kAlarmschleifeText = 1414, kScharfMeldungText = 1630;
constexpr int kKeineRufannahmeText = 1021, kFuerFernschaltung = 1203, kHinweisMitgehen = 1221, kHinweisEingang = 1222;

constexpr int kNetzWann = 4380, kNetzVerz = 4381, kNetzRelais = 4382, kNetzNummern = 4383, kNetzHoert = 4384;
constexpr int kNetzNachrichtStern = 4385, kNetzNachricht = 4386, kNetzNachrichtLeer = 4387;
constexpr int kKurzNetzVerz = 4388, kKurzMeldung = 4389;

constexpr int kUnscharf = 4400, kScharf = 4401, kScharfVerz = 4402, kKurzScharfVerz = 4403;
constexpr int kNurScharfSchleifen = 4404, kKeineNurScharf = 4405;
constexpr int kMeldet = 4406, kMeldungOffen = 4407, kMeldetNichtStufe = 4408, kMeldetNicht = 4409,
              kGehtestUnscharf = 4410;

constexpr int kKeineAnnahme = 4420, kAnnahme = 4421, kAktivierung = 4423, kAktivierungJede = 4424;
constexpr int kAktivierungGesperrt = 4425, kFernprogrammierung = 4426, kKeinFernzugriff = 4427;
constexpr int kFernRelais = 4428, kKeinFernRelais = 4429, kKurzAnnahme = 4422, kFernTastenOffen = 4430;

constexpr int kAlarmschleife = 3;
} // namespace

// The delay is documented (the times' help); whether the report depends
// on the armed state, which numbers it dials and what a person hears are
// not. The numeric message carries "0" in place of "*" (the message
// dialog's hint).
QList<Aussage> netzausfall(const TADDaten &d)
{
    const Grundlage nachricht = grundFeld(&TADDaten::Nachricht);
    QList<Aussage> out{aussage(Schritt::Bereitschaft, LadeText(kNetzWann), {nichtFestgelegt()})};
    Aussage verz = aussage(Schritt::Ausloesung, LadeText(kNetzVerz).arg(d.Netzausfallverz),
                           {grundFeld(&TADDaten::Netzausfallverz), grundHilfe(kHilfeNetz)});
    verz.zeit = {Zeitangabe::Art::Wartezeit, 60 * d.Netzausfallverz};
    verz.kurz = LadeText(kKurzNetzVerz);
    out << verz << aussage(Schritt::VorOrt, LadeText(kNetzRelais), {nichtFestgelegt()});
    Aussage nummern = aussage(Schritt::Meldung, LadeText(kNetzNummern), {nichtFestgelegt()});
    nummern.kurz = LadeText(kKurzMeldung);
    out << nummern << aussage(Schritt::Anruf, LadeText(kNetzHoert), {nichtFestgelegt()});
    const QString text = nachrichtFuer(d, 0);
    if (text.isEmpty())
        out << aussage(Schritt::Anruf, LadeText(kNetzNachrichtLeer), {nachricht, grundText(kHinweisFunkruf)});
    else if (nurTasten(d.Nachricht.str()).contains(QLatin1Char('*')))
        out << aussage(Schritt::Anruf, LadeText(kNetzNachrichtStern).arg(text), {nachricht, grundText(kHinweisStern)});
    else
        out << aussage(Schritt::Anruf, LadeText(kNetzNachricht).arg(text), {nachricht, grundText(kHinweisFunkruf)});
    return out;
}

// Scharf is the state the programming leaves the unit in (the overview's
// help); the arming delay lets people leave (the times' help); alarm loops
// are live only while armed (the alarm loops' help); arm and disarm are
// reported from the level that has the setting, to whom nothing says; the
// walk test runs while disarmed (the relays dialog's hint).
QList<Aussage> scharfschalten(const TADDaten &d, int stufe)
{
    QList<Aussage> out{aussage(Schritt::Bereitschaft, LadeText(d.Scharf == 1 ? kScharf : kUnscharf),
                               {grundFeld(&TADDaten::Scharf), grundHilfe(kHilfeUebersicht)})};
    Aussage verz = aussage(Schritt::Ausloesung, LadeText(kScharfVerz).arg(d.Scharfschaltverz),
                           {grundFeld(&TADDaten::Scharfschaltverz), grundHilfe(kHilfeScharfVerz)});
    verz.zeit = {Zeitangabe::Art::Wartezeit, d.Scharfschaltverz};
    verz.kurz = LadeText(kKurzScharfVerz);
    out << verz;
    QList<int> nurScharf;
    for (int s = 1; s <= 3; ++s)
        if (d.Schleifenmodus(s) == kAlarmschleife)
            nurScharf << s;
    if (nurScharf.isEmpty())
        out << aussage(Schritt::Bereitschaft, LadeText(kKeineNurScharf),
                       {grundFeld(&TADDaten::Schleifenmodus, 1), grundHilfe(kHilfeSchleifen)});
    else
        out << aussage(Schritt::Bereitschaft, LadeText(kNurScharfSchleifen).arg(aufzaehlung(nurScharf)),
                       {grundFeld(&TADDaten::Schleifenmodus, nurScharf.first()), grundText(kAlarmschleifeText),
                        grundHilfe(kHilfeSchleifen)});
    const Grundlage meldung = grundFeld(&TADDaten::ScharfMeldung);
    if (!stufeHat(&TADDaten::ScharfMeldung, stufe)) {
        out << aussage(Schritt::Meldung, LadeText(kMeldetNichtStufe), {meldung, grundHilfe(kHilfeMeldung)});
    } else if (d.ScharfMeldung == 1) {
        Aussage a = aussage(Schritt::Meldung, LadeText(kMeldet),
                            {meldung, grundText(kScharfMeldungText), grundHilfe(kHilfeMeldung)});
        a.kurz = LadeText(kKurzMeldung);
        out << a << aussage(Schritt::Meldung, LadeText(kMeldungOffen), {nichtFestgelegt()});
    } else {
        out << aussage(Schritt::Meldung, LadeText(kMeldetNicht), {meldung, grundHilfe(kHilfeMeldung)});
    }
    if (d.Relais2 == 0)
        out << aussage(Schritt::VorOrt, LadeText(kGehtestUnscharf),
                       {grundFeld(&TADDaten::Relais2), grundText(kHinweisMitgehen), grundText(kHinweisEingang)});
    return out;
}

// Answering calls is what remote programming and remote switching need (the
// answering's help); when another device answers first, the activation key
// switches the unit in (the codes' help). Which keys switch a relay, nothing
// says.
QList<Aussage> anrufAmGeraet(const TADDaten &d, const Vokabular &v)
{
    const Grundlage annahme = grundFeld(&TADDaten::Rufannahme), aktivierung = grundFeld(&TADDaten::Aktivierungscode);
    QList<Aussage> out;
    if (d.Rufannahme == 0) {
        out << aussage(Schritt::Fernzugriff, LadeText(kKeineAnnahme),
                       {annahme, grundText(kKeineRufannahmeText), grundHilfe(kHilfeRufannahme)});
    } else {
        const FeldElement rufe{&feldVon(&TADDaten::RufannahmeRufe), 0};
        Aussage a = aussage(Schritt::Fernzugriff, LadeText(kAnnahme).arg(feldAnzeige(d, rufe, v)),
                            {grundFeld(rufe), grundHilfe(kHilfeRufannahme)});
        a.kurz = LadeText(kKurzAnnahme);
        out << a;
    }
    const QString taste = d.Aktivierungscode.str();
    const bool gesperrt = taste == QLatin1String("g");
    const QString text = gesperrt                      ? LadeText(kAktivierungGesperrt)
                         : taste == QLatin1String("*") ? LadeText(kAktivierungJede)
                                                       : LadeText(kAktivierung).arg(taste);
    out << aussage(Schritt::Fernzugriff, text, {aktivierung, grundHilfe(kHilfeCodes)});
    const bool erreichbar = d.Rufannahme == 1 || !gesperrt;
    out << (erreichbar
                ? aussage(Schritt::Fernzugriff, LadeText(kFernprogrammierung), {annahme, grundHilfe(kHilfeRufannahme)})
                : aussage(Schritt::Fernzugriff, LadeText(kKeinFernzugriff),
                          {annahme, aktivierung, grundHilfe(kHilfeRufannahme)}));
    QList<int> fern;
    if (d.Relais1 == 1)
        fern << 1;
    if (d.Relais2 == 2)
        fern << 2;
    for (int r : fern)
        out << aussage(Schritt::Fernzugriff, LadeText(kFernRelais).arg(r),
                       {grundFeld(r == 1 ? &TADDaten::Relais1 : &TADDaten::Relais2), grundText(kFuerFernschaltung),
                        grundHilfe(kHilfeRelais)});
    if (fern.isEmpty())
        out << aussage(Schritt::Fernzugriff, LadeText(kKeinFernRelais),
                       {grundFeld(&TADDaten::Relais1), grundHilfe(kHilfeRelais)});
    else if (erreichbar)
        out << aussage(Schritt::Fernzugriff, LadeText(kFernTastenOffen), {nichtFestgelegt()});
    return out;
}

} // namespace tad::verhaltensteile
