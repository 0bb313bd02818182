// What the unit does on an alarm of one loop, in the order it acts: when
// the loop is live, how and after which delay it triggers, what switches
// on site, whom it calls and what they hear or receive, the
// acknowledgement, the speech path, and what happens when nobody
// acknowledges. Each statement lists what it stands on.

#include "core/model/stringtabelle.h"
#include "verhaltensteile.h"
#include "waehlfolge.h"

namespace tad::verhaltensteile {

namespace {
// The loop's modes (their captions are text::SchleifenModi) and the help
// pages of the alarm loops, which say what each does.
constexpr int kInaktiv = 0, kStunden24 = 1, kSabotage = 2, kAlarmschleife = 3, kStillOhne = 4, kStillMit = 5;
constexpr int kHilfeSchleifen = 250;

// The help pages of the relays (230, 840), alarm duration (890) and times (240).
constexpr int kHilfeRelais = 230, kHilfeRelais2 = 840, kHilfeAlarmdauer = 890, kHilfeZeiten = 240;

// The help pages of the phone numbers (220), the texts (260), the codes
// (280) and the dial pause (935).
constexpr int kHilfeNummern = 220, kHilfeTexte = 260, kHilfeCodes = 280, kHilfeWaehlpause = 935;

bool still(int modus)
{
    return modus == kStillOhne || modus == kStillMit;
}

Grundlage modus(int schleife)
{
    return grundFeld(&TADDaten::Schleifenmodus, schleife);
}

// The loop's mode says when it is live (the help of the alarm loops); of
// the silent alarms it says only that nothing is noticed on site.
QList<Aussage> bereitschaft(const TADDaten &d, int schleife)
{
    const int m = d.Schleifenmodus(schleife);
    const Grundlage name = grundText(text::SchleifenModi[m]), hilfe = grundHilfe(kHilfeSchleifen);
    switch (m) {
    case kInaktiv:
        return {aussage(Schritt::Bereitschaft, LadeText(text::AlarmNichtUeberwacht), {modus(schleife), name, hilfe})};
    case kStunden24:
        return {aussage(Schritt::Bereitschaft, LadeText(text::AlarmImmer), {modus(schleife), name, hilfe})};
    case kSabotage:
        return {aussage(Schritt::Bereitschaft, LadeText(text::AlarmSabotage), {modus(schleife), name, hilfe})};
    case kAlarmschleife:
        // Scharf is the state the unit is left in by the programming (the overview's help).
        return {aussage(Schritt::Bereitschaft, LadeText(text::AlarmNurScharf), {modus(schleife), name, hilfe}),
                aussage(Schritt::Bereitschaft,
                        LadeText(d.Scharf == 1 ? text::AlarmJetztScharf : text::AlarmJetztUnscharf),
                        {grundFeld(&TADDaten::Scharf), grundHilfe(800)})};
    case kStillOhne:
    case kStillMit:
        return {
            aussage(Schritt::Bereitschaft, LadeText(text::AlarmStillWann), {modus(schleife), name, nichtFestgelegt()})};
    default: break;
    }
    return {}; // a mode no unit has: a load never keeps one
}

// Pulse or state triggering from the level that has the setting; the delay
// is the time the loop must be triggered before it gives the alarm.
QList<Aussage> ausloesung(const TADDaten &d, int stufe, int schleife)
{
    QList<Aussage> out;
    const Grundlage art = grundFeld(&TADDaten::Ausloesung, schleife);
    if (!stufeHat(&TADDaten::Ausloesung, stufe))
        out << aussage(Schritt::Ausloesung, LadeText(text::AlarmArtUnbekannt), {art, nichtFestgelegt()});
    else if (d.Ausloesung(schleife) == 0)
        out << aussage(Schritt::Ausloesung, LadeText(text::AlarmImpuls),
                       {art, grundText(text::SchleifenImpulsausloesung), grundHilfe(kHilfeSchleifen)});
    else
        out << aussage(Schritt::Ausloesung, LadeText(text::AlarmZustand),
                       {art, grundText(text::SchleifenZustandsausloesung), grundHilfe(kHilfeSchleifen)});
    const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
    Aussage a = aussage(Schritt::Ausloesung, LadeText(text::AlarmVerzoegerung).arg(d.Ausloeseverz(schleife)),
                        {grundFeld({&verz, schleife}), grundHilfe(hilfeThema(verz, schleife))});
    a.zeit = {Zeitangabe::Art::Wartezeit, d.Ausloeseverz(schleife)};
    a.kurz = LadeText(text::KurzAusloeseverzoegerung);
    out << a;
    return out;
}

// A relay serves either the alarm system, for the alarm duration, or remote
// switching (the relays dialog and its hint); relay 2 may in addition go
// along with a triggered loop while disarmed (walk test), for its pulse
// length from the level that has it. A silent alarm is not noticed on site.
QList<Aussage> relais(const TADDaten &d, int stufe, int m)
{
    const Grundlage r1 = grundFeld(&TADDaten::Relais1), r2 = grundFeld(&TADDaten::Relais2);
    const Grundlage dauer = grundFeld(&TADDaten::Alarmdauer);
    QList<Aussage> out;
    if (still(m)) {
        out << aussage(Schritt::VorOrt, LadeText(text::AlarmStillVorOrt),
                       {grundText(text::SchleifenModi[m]), grundHilfe(kHilfeSchleifen)});
        if (d.Relais2 == 0)
            out << aussage(Schritt::VorOrt, LadeText(text::AlarmGehtestStill),
                           {r2, grundText(text::RelaisGehtest), nichtFestgelegt()});
        return out;
    }
    const auto alarm = [&](int nummer, int text, const Grundlage &feld) {
        Aussage a = aussage(Schritt::VorOrt, LadeText(text).arg(nummer).arg(d.Alarmdauer),
                            {feld, grundText(text::RelaisFuerAlarmanlage), dauer, grundHilfe(kHilfeAlarmdauer)});
        a.zeit = {Zeitangabe::Art::Dauer, d.Alarmdauer};
        a.kurz = LadeText(text::KurzRelais).arg(nummer);
        return a;
    };
    const auto fern = [&](int nummer, const Grundlage &feld) {
        return aussage(Schritt::VorOrt, LadeText(text::AlarmRelaisFern).arg(nummer),
                       {feld, grundText(text::RelaisFuerFernschaltung), grundText(text::RelaisHinweisAusschluss),
                        grundHilfe(kHilfeRelais)});
    };
    out << (d.Relais1 == 0 ? alarm(1, text::AlarmRelais, r1) : fern(1, r1));
    if (d.Relais2 == 2) {
        out << fern(2, r2);
        return out;
    }
    // An alarm loop is live only while armed; the 24 h and tamper loops also
    // disarmed, when relay 2 switches only with the walk test.
    const bool auchUnscharf = m != kAlarmschleife;
    if (d.Relais2 == 1) {
        out << alarm(2, auchUnscharf ? text::AlarmRelais2NurScharf : text::AlarmRelais, r2);
        return out;
    }
    if (auchUnscharf) {
        // Whether an alarm while disarmed pulls the walk-test relay for the
        // alarm duration or its pulse length, nothing says.
        out << alarm(2, text::AlarmRelais2Scharf, r2);
        out << aussage(Schritt::VorOrt, LadeText(text::AlarmRelais2UnscharfOffen),
                       {r2, grundText(text::RelaisGehtest), nichtFestgelegt()});
        return out;
    }
    out << alarm(2, text::AlarmRelais, r2);
    if (stufeHat(&TADDaten::ImpulsdauerR2, stufe)) {
        Aussage a = aussage(Schritt::VorOrt, LadeText(text::AlarmGehtest).arg(d.ImpulsdauerR2),
                            {r2, grundText(text::RelaisGehtest), grundText(text::RelaisHinweisMitgehen),
                             grundText(text::RelaisHinweisEingang), grundFeld(&TADDaten::ImpulsdauerR2),
                             grundHilfe(kHilfeZeiten)});
        // Whether the walk test waits for the trigger delay, nothing says: it stays off the timeline.
        a.zeit = {Zeitangabe::Art::Dauer, d.ImpulsdauerR2};
        out << a;
    } else {
        out << aussage(Schritt::VorOrt, LadeText(text::AlarmGehtestOhneDauer),
                       {r2, grundText(text::RelaisGehtest), grundText(text::RelaisHinweisMitgehen),
                        grundHilfe(kHilfeRelais2), nichtFestgelegt()});
    }
    return out;
}

int empfaengerText(Empfaenger e)
{
    return e == Empfaenger::Leitstelle ? text::Leitstelle : e == Empfaenger::Cityruf ? text::Cityruf : text::Scall;
}

// A person hears the main text with the loop's word in place of "*" (the
// texts' help); a control centre or pager receives the numeric message with
// the loop's number in place of "*" (the message dialog's hint).
Aussage anruf(const TADDaten &d, const Vokabular &v, int schleife, int position, int n)
{
    const QString nummer = d.Rufnummer(n).trimmed();
    const Grundlage feld = grundFeld(&TADDaten::Rufnummer, n);
    const Empfaenger e = empfaenger(nummerTasten(d, n));
    Aussage a;
    if (e == Empfaenger::Person) {
        const QStringList worte = gesprochen(d, v, schleife);
        const QString text =
            worte.isEmpty()
                ? LadeText(text::AlarmPersonNichts).arg(position).arg(n).arg(nummer)
                : LadeText(text::AlarmPersonHoert).arg(position).arg(n).arg(nummer, worte.join(QLatin1Char(' ')));
        a = aussage(Schritt::Anruf, text,
                    {feld, grundFeld(&TADDaten::Haupttext, 1), grundFeld(&TADDaten::Schleifentext, schleife),
                     grundHilfe(kHilfeTexte)});
    } else {
        const QString nachricht = nachrichtFuer(d, schleife);
        const QString wer = LadeText(empfaengerText(e));
        const QString text = nachricht.isEmpty()
                                 ? LadeText(text::AlarmErhaeltNichts).arg(position).arg(n).arg(nummer, wer)
                                 : LadeText(text::AlarmErhaelt).arg(position).arg(n).arg(nummer, wer, nachricht);
        a = aussage(
            Schritt::Anruf, text,
            {feld,
             grundText(e == Empfaenger::Leitstelle ? text::NachrichtHinweisLeitstelle : text::NachrichtHinweisFunkruf),
             grundFeld(&TADDaten::Nachricht), grundText(text::NachrichtHinweisStern)});
    }
    a.kurz = LadeText(text::KurzNummer).arg(n);
    return a;
}

Aussage bestaetigung(const TADDaten &d)
{
    const QString taste = d.Bestaetigungscode.str();
    const QString text = taste == QLatin1String("g")   ? LadeText(text::AlarmKeineBestaetigung)
                         : taste == QLatin1String("*") ? LadeText(text::AlarmJedeTaste)
                                                       : LadeText(text::AlarmTaste).arg(taste);
    return aussage(Schritt::Bestaetigung, text, {grundFeld(&TADDaten::Bestaetigungscode), grundHilfe(kHilfeCodes)});
}

// The unit dials its order up to the first empty number and stops after
// number 0 (the telephone dialog's hint); with endless repetition, from the
// level that has it, it starts again after the dial pause until the alarm
// is acknowledged, and warns of the charges.
QList<Aussage> ende(const TADDaten &d, int stufe, int schleife)
{
    const int leer = ersteLeere(d, schleife);
    const Grundlage luecke = leer >= 0 ? grundFeld(&TADDaten::Rufnummer, leer) : grundText(text::TelefonHinweisBisNull);
    const bool wiederholt = stufeHat(&TADDaten::Wahlwiederholung, stufe) && d.Wahlwiederholung == 1;
    Aussage schluss = leer >= 0
                          ? aussage(Schritt::Ende,
                                    LadeText(wiederholt ? text::AlarmDurchgangLuecke : text::AlarmLeerDanach).arg(leer),
                                    {luecke, grundText(text::TelefonHinweisLuecke), grundHilfe(kHilfeNummern)})
                          : aussage(Schritt::Ende, LadeText(wiederholt ? text::AlarmDurchgangNull : text::AlarmEnde),
                                    {luecke, grundHilfe(kHilfeNummern)});
    schluss.kurz = LadeText(text::KurzEnde);
    if (!wiederholt)
        return {schluss};
    Aussage pause = aussage(Schritt::Wiederholung, LadeText(text::AlarmWiederholung).arg(d.Waehlpause),
                            {grundFeld(&TADDaten::Wahlwiederholung), grundFeld(&TADDaten::Waehlpause),
                             grundText(text::TelefonHinweisWiederholung), grundHilfe(kHilfeWaehlpause)});
    pause.zeit = {Zeitangabe::Art::Wartezeit, 60 * d.Waehlpause};
    pause.kurz = LadeText(text::KurzWaehlpause);
    Aussage endlos = aussage(Schritt::Wiederholung, LadeText(text::AlarmEndlos),
                             {grundFeld(&TADDaten::Wahlwiederholung), grundText(text::TelefonHinweisWiederholung),
                              grundText(text::TelefonHinweisGebuehren)});
    endlos.kurz = LadeText(text::KurzVonVorn);
    return {schluss, pause, endlos};
}

QList<Aussage> waehlplan(const TADDaten &d, const Vokabular &v, int stufe, int schleife)
{
    const QList<int> nummern = gewaehlt(d, schleife);
    if (nummern.isEmpty()) {
        const int leer = ersteLeere(d, schleife);
        return {aussage(
            Schritt::Waehlen, LadeText(text::AlarmKeineNummer).arg(leer),
            {grundFeld(&TADDaten::Rufnummer, leer), grundText(text::TelefonHinweisLuecke), grundHilfe(kHilfeNummern)})};
    }
    QList<Aussage> out{aussage(
        Schritt::Waehlen, LadeText(text::AlarmWaehltReihe),
        {grundFeld(&TADDaten::Nummernzuordnung), grundText(text::TelefonHinweisLuecke), grundHilfe(kHilfeNummern)})};
    int personen = 0;
    for (int i = 0; i < nummern.size(); ++i) {
        out << anruf(d, v, schleife, i + 1, nummern.at(i));
        personen += empfaenger(nummerTasten(d, nummern.at(i))) == Empfaenger::Person;
    }
    if (personen > 0) {
        out << bestaetigung(d);
        // The acknowledgement ends the repetition (the telephone dialog's
        // hint); whether it also spares the rest of the round, nothing says.
        if (d.Bestaetigungscode.str() != QLatin1String("g") && nummern.size() > 1)
            out << aussage(Schritt::Bestaetigung, LadeText(text::AlarmBestaetigungOffen), {nichtFestgelegt()});
    }
    const int m = d.Schleifenmodus(schleife);
    if (m == kStillMit) {
        out << aussage(Schritt::Sprechweg, LadeText(text::AlarmSprechweg),
                       {modus(schleife), grundText(text::SchleifenModi[m]), grundHilfe(kHilfeSchleifen)});
        out << aussage(Schritt::Sprechweg, LadeText(text::AlarmSprechwegOffen), {nichtFestgelegt()});
    } else if (m == kStillOhne) {
        out << aussage(Schritt::Sprechweg, LadeText(text::AlarmAuflegen),
                       {modus(schleife), grundText(text::SchleifenModi[m]), grundHilfe(kHilfeSchleifen)});
    }
    out << ende(d, stufe, schleife);
    return out;
}
} // namespace

QList<Aussage> schleifenAlarm(const TADDaten &d, const Vokabular &v, int stufe, int schleife)
{
    QList<Aussage> out = bereitschaft(d, schleife);
    const int m = d.Schleifenmodus(schleife);
    if (m == kInaktiv || m > kStillMit)
        return out;
    out << ausloesung(d, stufe, schleife);
    out << relais(d, stufe, m);
    out << waehlplan(d, v, stufe, schleife);
    return out;
}

} // namespace tad::verhaltensteile
