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
// The loop's modes (their captions are 1411 + mode) and what the help of
// the alarm loops says each does.
constexpr int kInaktiv = 0, kStunden24 = 1, kSabotage = 2, kAlarmschleife = 3, kStillOhne = 4, kStillMit = 5;
constexpr int kModusText = 1411, kHilfeSchleifen = 250;
constexpr int kNichtUeberwacht = 4330, kImmer = 4331, kSabotageImmer = 4332, kNurScharf = 4333, kStillWann = 4334;
constexpr int kJetztUnscharf = 4335, kJetztScharf = 4336;

// Trigger kind (captions 1417, 1418) and delay.
constexpr int kImpulsText = 1417, kZustandText = 1418;
constexpr int kImpuls = 4337, kZustand = 4338, kArtUnbekannt = 4339, kVerzoegerung = 4340, kKurzVerzoegerung = 4341;

// Relays: the options "für Alarmanlage" / "für Fernschaltung" (1202, 1203),
// the walk-test box (1215), the relays dialog's hint (1220..1222) and the
// help pages of the relays (230, 840), alarm duration (890) and times (240).
constexpr int kFuerAlarmanlage = 1202, kFuerFernschaltung = 1203, kGehtestText = 1215;
constexpr int kHinweisAusschluss = 1220, kHinweisMitgehen = 1221, kHinweisEingang = 1222;
constexpr int kHilfeRelais = 230, kHilfeRelais2 = 840, kHilfeAlarmdauer = 890, kHilfeZeiten = 240;
constexpr int kStillVorOrt = 4342, kRelaisAlarm = 4343, kRelaisFern = 4344, kKurzRelais = 4345;
constexpr int kRelais2NurScharf = 4346, kRelais2Scharf = 4347, kRelais2UnscharfOffen = 4348;
constexpr int kGehtest = 4349, kGehtestOhneDauer = 4350, kGehtestStill = 4351;

// Dialling: the telephone dialog's hints (1030..1047), the phone numbers'
// help (220), the message dialog's hint (1612..1615), the texts' help (260),
// the codes' help (280), the dial pause's help (935).
constexpr int kHinweisLuecke = 1030, kHinweisBisNull = 1033, kHinweisWiederholung = 1046, kHinweisGebuehren = 1047;
constexpr int kHinweisStern = 1612, kHinweisFunkruf = 1614, kHinweisLeitstelle = 1615;
constexpr int kHilfeNummern = 220, kHilfeTexte = 260, kHilfeCodes = 280, kHilfeWaehlpause = 935;
constexpr int kWaehltReihe = 4352, kKurzNummer = 4353, kKurzEnde = 4354;
constexpr int kKeineNummer = 9968, kLeerDanach = 9976, kEnde = 9977, kWiederholung = 9978;
constexpr int kDurchgangLuecke = 4355, kDurchgangNull = 4356, kEndlos = 4357, kKurzPause = 4358, kKurzVonVorn = 4359;
constexpr int kPersonHoert = 9969, kPersonNichts = 9970, kErhaelt = 9971, kErhaeltNichts = 9972;
constexpr int kLeitstelle = 9973, kCityruf = 9974, kScall = 9975;
constexpr int kTaste = 9979, kJedeTaste = 9980, kKeineBestaetigung = 9981, kBestaetigungOffen = 4360;
constexpr int kSprechweg = 4361, kSprechwegOffen = 4362, kAuflegen = 4363;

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
    const Grundlage name = grundText(kModusText + m), hilfe = grundHilfe(kHilfeSchleifen);
    switch (m) {
    case kInaktiv: return {aussage(Schritt::Bereitschaft, LadeText(kNichtUeberwacht), {modus(schleife), name, hilfe})};
    case kStunden24: return {aussage(Schritt::Bereitschaft, LadeText(kImmer), {modus(schleife), name, hilfe})};
    case kSabotage: return {aussage(Schritt::Bereitschaft, LadeText(kSabotageImmer), {modus(schleife), name, hilfe})};
    case kAlarmschleife:
        // Scharf is the state the unit is left in by the programming (the overview's help).
        return {aussage(Schritt::Bereitschaft, LadeText(kNurScharf), {modus(schleife), name, hilfe}),
                aussage(Schritt::Bereitschaft, LadeText(d.Scharf == 1 ? kJetztScharf : kJetztUnscharf),
                        {grundFeld(&TADDaten::Scharf), grundHilfe(800)})};
    case kStillOhne:
    case kStillMit:
        return {aussage(Schritt::Bereitschaft, LadeText(kStillWann), {modus(schleife), name, nichtFestgelegt()})};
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
        out << aussage(Schritt::Ausloesung, LadeText(kArtUnbekannt), {art, nichtFestgelegt()});
    else if (d.Ausloesung(schleife) == 0)
        out << aussage(Schritt::Ausloesung, LadeText(kImpuls),
                       {art, grundText(kImpulsText), grundHilfe(kHilfeSchleifen)});
    else
        out << aussage(Schritt::Ausloesung, LadeText(kZustand),
                       {art, grundText(kZustandText), grundHilfe(kHilfeSchleifen)});
    const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
    Aussage a = aussage(Schritt::Ausloesung, LadeText(kVerzoegerung).arg(d.Ausloeseverz(schleife)),
                        {grundFeld({&verz, schleife}), grundHilfe(hilfeThema(verz, schleife))});
    a.zeit = {Zeitangabe::Art::Wartezeit, d.Ausloeseverz(schleife)};
    a.kurz = LadeText(kKurzVerzoegerung);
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
        out << aussage(Schritt::VorOrt, LadeText(kStillVorOrt),
                       {grundText(kModusText + m), grundHilfe(kHilfeSchleifen)});
        if (d.Relais2 == 0)
            out << aussage(Schritt::VorOrt, LadeText(kGehtestStill), {r2, grundText(kGehtestText), nichtFestgelegt()});
        return out;
    }
    const auto alarm = [&](int nummer, int text, const Grundlage &feld) {
        Aussage a = aussage(Schritt::VorOrt, LadeText(text).arg(nummer).arg(d.Alarmdauer),
                            {feld, grundText(kFuerAlarmanlage), dauer, grundHilfe(kHilfeAlarmdauer)});
        a.zeit = {Zeitangabe::Art::Dauer, d.Alarmdauer};
        a.kurz = LadeText(kKurzRelais).arg(nummer);
        return a;
    };
    const auto fern = [&](int nummer, const Grundlage &feld) {
        return aussage(Schritt::VorOrt, LadeText(kRelaisFern).arg(nummer),
                       {feld, grundText(kFuerFernschaltung), grundText(kHinweisAusschluss), grundHilfe(kHilfeRelais)});
    };
    out << (d.Relais1 == 0 ? alarm(1, kRelaisAlarm, r1) : fern(1, r1));
    if (d.Relais2 == 2) {
        out << fern(2, r2);
        return out;
    }
    // An alarm loop is live only while armed; the 24 h and tamper loops also
    // disarmed, when relay 2 switches only with the walk test.
    const bool auchUnscharf = m != kAlarmschleife;
    if (d.Relais2 == 1) {
        out << alarm(2, auchUnscharf ? kRelais2NurScharf : kRelaisAlarm, r2);
        return out;
    }
    if (auchUnscharf) {
        // Whether an alarm while disarmed pulls the walk-test relay for the
        // alarm duration or its pulse length, nothing says.
        out << alarm(2, kRelais2Scharf, r2);
        out << aussage(Schritt::VorOrt, LadeText(kRelais2UnscharfOffen),
                       {r2, grundText(kGehtestText), nichtFestgelegt()});
        return out;
    }
    out << alarm(2, kRelaisAlarm, r2);
    if (stufeHat(&TADDaten::ImpulsdauerR2, stufe)) {
        Aussage a = aussage(Schritt::VorOrt, LadeText(kGehtest).arg(d.ImpulsdauerR2),
                            {r2, grundText(kGehtestText), grundText(kHinweisMitgehen), grundText(kHinweisEingang),
                             grundFeld(&TADDaten::ImpulsdauerR2), grundHilfe(kHilfeZeiten)});
        // Whether the walk test waits for the trigger delay, nothing says: it stays off the timeline.
        a.zeit = {Zeitangabe::Art::Dauer, d.ImpulsdauerR2};
        out << a;
    } else {
        out << aussage(
            Schritt::VorOrt, LadeText(kGehtestOhneDauer),
            {r2, grundText(kGehtestText), grundText(kHinweisMitgehen), grundHilfe(kHilfeRelais2), nichtFestgelegt()});
    }
    return out;
}

int empfaengerText(Empfaenger e)
{
    return e == Empfaenger::Leitstelle ? kLeitstelle : e == Empfaenger::Cityruf ? kCityruf : kScall;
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
            worte.isEmpty() ? LadeText(kPersonNichts).arg(position).arg(n).arg(nummer)
                            : LadeText(kPersonHoert).arg(position).arg(n).arg(nummer, worte.join(QLatin1Char(' ')));
        a = aussage(Schritt::Anruf, text,
                    {feld, grundFeld(&TADDaten::Haupttext, 1), grundFeld(&TADDaten::Schleifentext, schleife),
                     grundHilfe(kHilfeTexte)});
    } else {
        const QString nachricht = nachrichtFuer(d, schleife);
        const QString wer = LadeText(empfaengerText(e));
        const QString text = nachricht.isEmpty() ? LadeText(kErhaeltNichts).arg(position).arg(n).arg(nummer, wer)
                                                 : LadeText(kErhaelt).arg(position).arg(n).arg(nummer, wer, nachricht);
        a = aussage(Schritt::Anruf, text,
                    {feld, grundText(e == Empfaenger::Leitstelle ? kHinweisLeitstelle : kHinweisFunkruf),
                     grundFeld(&TADDaten::Nachricht), grundText(kHinweisStern)});
    }
    a.kurz = LadeText(kKurzNummer).arg(n);
    return a;
}

Aussage bestaetigung(const TADDaten &d)
{
    const QString taste = d.Bestaetigungscode.str();
    const QString text = taste == QLatin1String("g")   ? LadeText(kKeineBestaetigung)
                         : taste == QLatin1String("*") ? LadeText(kJedeTaste)
                                                       : LadeText(kTaste).arg(taste);
    return aussage(Schritt::Bestaetigung, text, {grundFeld(&TADDaten::Bestaetigungscode), grundHilfe(kHilfeCodes)});
}

// The unit dials its order up to the first empty number and stops after
// number 0 (the telephone dialog's hint); with endless repetition, from the
// level that has it, it starts again after the dial pause until the alarm
// is acknowledged, and warns of the charges.
QList<Aussage> ende(const TADDaten &d, int stufe, int schleife)
{
    const int leer = ersteLeere(d, schleife);
    const Grundlage luecke = leer >= 0 ? grundFeld(&TADDaten::Rufnummer, leer) : grundText(kHinweisBisNull);
    const bool wiederholt = stufeHat(&TADDaten::Wahlwiederholung, stufe) && d.Wahlwiederholung == 1;
    Aussage schluss = leer >= 0
                          ? aussage(Schritt::Ende, LadeText(wiederholt ? kDurchgangLuecke : kLeerDanach).arg(leer),
                                    {luecke, grundText(kHinweisLuecke), grundHilfe(kHilfeNummern)})
                          : aussage(Schritt::Ende, LadeText(wiederholt ? kDurchgangNull : kEnde),
                                    {luecke, grundHilfe(kHilfeNummern)});
    schluss.kurz = LadeText(kKurzEnde);
    if (!wiederholt)
        return {schluss};
    Aussage pause = aussage(Schritt::Wiederholung, LadeText(kWiederholung).arg(d.Waehlpause),
                            {grundFeld(&TADDaten::Wahlwiederholung), grundFeld(&TADDaten::Waehlpause),
                             grundText(kHinweisWiederholung), grundHilfe(kHilfeWaehlpause)});
    pause.zeit = {Zeitangabe::Art::Wartezeit, 60 * d.Waehlpause};
    pause.kurz = LadeText(kKurzPause);
    Aussage endlos = aussage(
        Schritt::Wiederholung, LadeText(kEndlos),
        {grundFeld(&TADDaten::Wahlwiederholung), grundText(kHinweisWiederholung), grundText(kHinweisGebuehren)});
    endlos.kurz = LadeText(kKurzVonVorn);
    return {schluss, pause, endlos};
}

QList<Aussage> waehlplan(const TADDaten &d, const Vokabular &v, int stufe, int schleife)
{
    const QList<int> nummern = gewaehlt(d, schleife);
    if (nummern.isEmpty()) {
        const int leer = ersteLeere(d, schleife);
        return {aussage(Schritt::Waehlen, LadeText(kKeineNummer).arg(leer),
                        {grundFeld(&TADDaten::Rufnummer, leer), grundText(kHinweisLuecke), grundHilfe(kHilfeNummern)})};
    }
    QList<Aussage> out{
        aussage(Schritt::Waehlen, LadeText(kWaehltReihe),
                {grundFeld(&TADDaten::Nummernzuordnung), grundText(kHinweisLuecke), grundHilfe(kHilfeNummern)})};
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
            out << aussage(Schritt::Bestaetigung, LadeText(kBestaetigungOffen), {nichtFestgelegt()});
    }
    const int m = d.Schleifenmodus(schleife);
    if (m == kStillMit) {
        out << aussage(Schritt::Sprechweg, LadeText(kSprechweg),
                       {modus(schleife), grundText(kModusText + m), grundHilfe(kHilfeSchleifen)});
        out << aussage(Schritt::Sprechweg, LadeText(kSprechwegOffen), {nichtFestgelegt()});
    } else if (m == kStillOhne) {
        out << aussage(Schritt::Sprechweg, LadeText(kAuflegen),
                       {modus(schleife), grundText(kModusText + m), grundHilfe(kHilfeSchleifen)});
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
