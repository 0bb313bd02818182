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

constexpr int kAlarmschleife = 3;
} // namespace

// The delay is documented (the times' help); whether the report depends
// on the armed state, which numbers it dials and what a person hears are
// not. The numeric message carries "0" in place of "*" (the message
// dialog's hint).
QList<Aussage> netzausfall(const TADDaten &d)
{
    const Grundlage nachricht = grundFeld(&TADDaten::Nachricht);
    QList<Aussage> out{aussage(Schritt::Bereitschaft, LadeText(text::NetzWann), {nichtFestgelegt()})};
    Aussage verz = aussage(Schritt::Ausloesung, LadeText(text::NetzVerzoegerung).arg(d.Netzausfallverz),
                           {grundFeld(&TADDaten::Netzausfallverz), grundHilfe(kHilfeNetz)});
    verz.zeit = {Zeitangabe::Art::Wartezeit, 60 * d.Netzausfallverz};
    verz.kurz = LadeText(text::KurzNetzausfallverzoegerung);
    out << verz << aussage(Schritt::VorOrt, LadeText(text::NetzRelais), {nichtFestgelegt()});
    Aussage nummern = aussage(Schritt::Meldung, LadeText(text::NetzNummern), {nichtFestgelegt()});
    nummern.kurz = LadeText(text::KurzMeldung);
    out << nummern << aussage(Schritt::Anruf, LadeText(text::NetzHoert), {nichtFestgelegt()});
    const QString text = nachrichtFuer(d, 0);
    if (text.isEmpty())
        out << aussage(Schritt::Anruf, LadeText(text::NetzNachrichtLeer),
                       {nachricht, grundText(text::NachrichtHinweisFunkruf)});
    else if (nurTasten(d.Nachricht.str()).contains(QLatin1Char('*')))
        out << aussage(Schritt::Anruf, LadeText(text::NetzNachrichtStern).arg(text),
                       {nachricht, grundText(text::NachrichtHinweisStern)});
    else
        out << aussage(Schritt::Anruf, LadeText(text::NetzNachricht).arg(text),
                       {nachricht, grundText(text::NachrichtHinweisFunkruf)});
    return out;
}

// Scharf is the state the programming leaves the unit in (the overview's
// help); the arming delay lets people leave (the times' help); alarm loops
// are live only while armed (the alarm loops' help); arm and disarm are
// reported from the level that has the setting, to whom nothing says; the
// walk test runs while disarmed (the relays dialog's hint).
QList<Aussage> scharfschalten(const TADDaten &d, int stufe)
{
    QList<Aussage> out{aussage(Schritt::Bereitschaft,
                               LadeText(d.Scharf == 1 ? text::ScharfschaltenScharf : text::ScharfschaltenUnscharf),
                               {grundFeld(&TADDaten::Scharf), grundHilfe(kHilfeUebersicht)})};
    Aussage verz = aussage(Schritt::Ausloesung, LadeText(text::ScharfschaltenVerzoegerung).arg(d.Scharfschaltverz),
                           {grundFeld(&TADDaten::Scharfschaltverz), grundHilfe(kHilfeScharfVerz)});
    verz.zeit = {Zeitangabe::Art::Wartezeit, d.Scharfschaltverz};
    verz.kurz = LadeText(text::KurzScharfschaltverzoegerung);
    out << verz;
    QList<int> nurScharf;
    for (int s = 1; s <= 3; ++s)
        if (d.Schleifenmodus(s) == kAlarmschleife)
            nurScharf << s;
    if (nurScharf.isEmpty())
        out << aussage(Schritt::Bereitschaft, LadeText(text::ScharfschaltenKeineNurScharf),
                       {grundFeld(&TADDaten::Schleifenmodus, 1), grundHilfe(kHilfeSchleifen)});
    else
        out << aussage(Schritt::Bereitschaft,
                       LadeText(text::ScharfschaltenNurScharfSchleifen).arg(aufzaehlung(nurScharf)),
                       {grundFeld(&TADDaten::Schleifenmodus, nurScharf.first()),
                        grundText(text::SchleifenModusAlarmschleife), grundHilfe(kHilfeSchleifen)});
    const Grundlage meldung = grundFeld(&TADDaten::ScharfMeldung);
    if (!stufeHat(&TADDaten::ScharfMeldung, stufe)) {
        out << aussage(Schritt::Meldung, LadeText(text::ScharfschaltenMeldetNichtStufe),
                       {meldung, grundHilfe(kHilfeMeldung)});
    } else if (d.ScharfMeldung == 1) {
        Aussage a = aussage(Schritt::Meldung, LadeText(text::ScharfschaltenMeldet),
                            {meldung, grundText(text::NachrichtScharfmeldung), grundHilfe(kHilfeMeldung)});
        a.kurz = LadeText(text::KurzMeldung);
        out << a << aussage(Schritt::Meldung, LadeText(text::ScharfschaltenMeldungOffen), {nichtFestgelegt()});
    } else {
        out << aussage(Schritt::Meldung, LadeText(text::ScharfschaltenMeldetNicht),
                       {meldung, grundHilfe(kHilfeMeldung)});
    }
    if (d.Relais2 == 0)
        out << aussage(Schritt::VorOrt, LadeText(text::ScharfschaltenGehtest),
                       {grundFeld(&TADDaten::Relais2), grundText(text::RelaisHinweisMitgehen),
                        grundText(text::RelaisHinweisEingang)});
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
        out << aussage(Schritt::Fernzugriff, LadeText(text::AnrufKeineAnnahme),
                       {annahme, grundText(text::TelefonKeineRufannahme), grundHilfe(kHilfeRufannahme)});
    } else {
        const FeldElement rufe{&feldVon(&TADDaten::RufannahmeRufe), 0};
        Aussage a = aussage(Schritt::Fernzugriff, LadeText(text::AnrufAnnahme).arg(feldAnzeige(d, rufe, v)),
                            {grundFeld(rufe), grundHilfe(kHilfeRufannahme)});
        a.kurz = LadeText(text::KurzAnnahme);
        out << a;
    }
    const QString taste = d.Aktivierungscode.str();
    const bool gesperrt = taste == QLatin1String("g");
    const QString text = gesperrt                      ? LadeText(text::AnrufAktivierungGesperrt)
                         : taste == QLatin1String("*") ? LadeText(text::AnrufAktivierungJede)
                                                       : LadeText(text::AnrufAktivierung).arg(taste);
    out << aussage(Schritt::Fernzugriff, text, {aktivierung, grundHilfe(kHilfeCodes)});
    const bool erreichbar = d.Rufannahme == 1 || !gesperrt;
    out << (erreichbar ? aussage(Schritt::Fernzugriff, LadeText(text::AnrufFernprogrammierung),
                                 {annahme, grundHilfe(kHilfeRufannahme)})
                       : aussage(Schritt::Fernzugriff, LadeText(text::AnrufKeinFernzugriff),
                                 {annahme, aktivierung, grundHilfe(kHilfeRufannahme)}));
    QList<int> fern;
    if (d.Relais1 == 1)
        fern << 1;
    if (d.Relais2 == 2)
        fern << 2;
    for (int r : fern)
        out << aussage(Schritt::Fernzugriff, LadeText(text::AnrufFernRelais).arg(r),
                       {grundFeld(r == 1 ? &TADDaten::Relais1 : &TADDaten::Relais2),
                        grundText(text::RelaisFuerFernschaltung), grundHilfe(kHilfeRelais)});
    if (fern.isEmpty())
        out << aussage(Schritt::Fernzugriff, LadeText(text::AnrufKeinFernRelais),
                       {grundFeld(&TADDaten::Relais1), grundHilfe(kHilfeRelais)});
    else if (erreichbar)
        out << aussage(Schritt::Fernzugriff, LadeText(text::AnrufFernTastenOffen), {nichtFestgelegt()});
    return out;
}

} // namespace tad::verhaltensteile
