#include "einstellungspruefung.h"
#include "waehlfolge.h"
#include "core/link/stufenwechsel.h"
#include "core/model/feldanzeige.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tad {

namespace {
constexpr int kStillMitSprechweg = 5;

FeldElement element(const Feld &f, int index) { return {&f, index}; }
template <typename T>
FeldElement element(T TADDaten::*m, int index = 0) { return element(feldVon(m), index); }

QList<int> schleifen() { return {1, 2, 3}; }

QString modusText(const TADDaten &d, const Vokabular &v, int schleife)
{
    return feldAnzeige(d, element(&TADDaten::Schleifenmodus, schleife), v);
}

// The numbers some reporting loop dials.
QList<int> erreichbar(const TADDaten &d)
{
    QList<int> out;
    for (int s : schleifen())
        if (schleifeMeldet(d, s))
            for (int n : gewaehlt(d, s))
                if (!out.contains(n))
                    out << n;
    return out;
}

bool personErreichbar(const TADDaten &d)
{
    const QList<int> n = erreichbar(d);
    return std::any_of(n.begin(), n.end(), [&](int k) { return empfaenger(nummerTasten(d, k)) == Empfaenger::Person; });
}

// The unit dials the numbers in order until it meets an empty one (the
// phone numbers dialog and its help): a reporting loop whose first number
// is empty calls nobody.
QList<Fund> keineNummer(const Pruefgegenstand &g)
{
    QList<Fund> out;
    for (int s : schleifen())
        if (schleifeMeldet(g.d, s) && gewaehlt(g.d, s).isEmpty()) {
            const int leer = reihenfolge(g.d, s).first();
            out << Fund{LadeText(text::RegelKeineNummer).arg(s).arg(modusText(g.d, g.v, s)).arg(leer),
                        element(&TADDaten::Rufnummer, leer)};
        }
    return out;
}

// A control centre (trailing "*") and a pager ("0168", "01681") receive the
// numeric message instead of the spoken text (the pager and control-centre
// message dialog): an empty message tells them nothing.
QList<Fund> nachrichtLeer(const Pruefgegenstand &g)
{
    if (!nurTasten(g.d.Nachricht.str()).isEmpty())
        return {};
    QList<int> nummern;
    for (int n : erreichbar(g.d))
        if (empfaenger(nummerTasten(g.d, n)) != Empfaenger::Person)
            nummern << n;
    if (nummern.isEmpty())
        return {};
    const bool eine = nummern.size() == 1;
    return {{LadeText(text::RegelNachrichtLeer)
                 .arg(aufzaehlung(nummern), LadeText(eine ? text::Wird : text::Werden),
                      LadeText(eine ? text::Erhaelt : text::Erhalten)),
             element(&TADDaten::Nachricht)}};
}

// Dialling stops at the first empty number: a number behind an empty one
// in every order that holds it is never dialled, whatever the loops' modes.
QList<Fund> nieGewaehlt(const Pruefgegenstand &g)
{
    std::map<QList<int>, QList<int>> nachSperre;   // the empty numbers in front -> the numbers they hide
    QList<int> reihe;
    for (int s : schleifen())
        for (int n : reihenfolge(g.d, s))
            if (!reihe.contains(n))
                reihe << n;
    for (int n : reihe) {
        if (nummerLeer(g.d, n))
            continue;
        QList<int> sperre;
        bool irgendwoGewaehlt = false;
        for (int s : schleifen()) {
            const QList<int> folge = reihenfolge(g.d, s);
            if (!folge.contains(n))
                continue;
            if (gewaehlt(g.d, s).contains(n))
                irgendwoGewaehlt = true;
            else if (const int leer = ersteLeere(g.d, s); !sperre.contains(leer))
                sperre << leer;
        }
        if (!irgendwoGewaehlt)
            nachSperre[sperre] << n;
    }
    QList<Fund> out;
    for (const auto &[sperre, nummern] : nachSperre)
        out << Fund{LadeText(text::RegelNieGewaehlt)
                        .arg(aufzaehlung(nummern), LadeText(nummern.size() == 1 ? text::Wird : text::Werden),
                             aufzaehlung(sperre), LadeText(sperre.size() == 1 ? text::Ist : text::Sind)),
                    element(&TADDaten::Rufnummer, sperre.first())};
    return out;
}

// A person hears the main text up to its first gap, with the loop's word in
// place of "*"; "kein Text" says nothing (the texts dialog and its help:
// the loop word is spoken only where the main text holds "*").
QList<Fund> hoertNichts(const Pruefgegenstand &g)
{
    // Loops that fail alike are named in one finding.
    std::map<std::tuple<int, int, QList<int>>, QList<int>> gleich;   // (reason, field index, persons) -> loops
    for (int s : schleifen()) {
        if (!schleifeMeldet(g.d, s) || !gesprochen(g.d, g.v, s).isEmpty())
            continue;
        QList<int> personen;
        for (int n : gewaehlt(g.d, s))
            if (empfaenger(nummerTasten(g.d, n)) == Empfaenger::Person)
                personen << n;
        if (personen.isEmpty())
            continue;
        const bool keinText = g.d.Schleifentext(s) == g.v.ns();
        const int grund = g.d.Haupttext(1) != kWortFrei ? text::RegelNurPlatzhalter
                          : keinText                    ? text::RegelLeerKeinText
                                                        : text::RegelLeerMitWort;
        gleich[{grund, grund == text::RegelLeerMitWort ? 0 : s, personen}] << s;
    }
    QList<Fund> out;
    for (const auto &[schluessel, schleifenListe] : gleich) {
        const auto &[grund, index, personen] = schluessel;
        const FeldElement feld = index == 0 ? element(&TADDaten::Haupttext, 1) : element(&TADDaten::Schleifentext, index);
        out << Fund{
            LadeText(text::RegelHoertNichts).arg(aufzaehlung(schleifenListe), aufzaehlung(personen), LadeText(grund)),
            feld};
    }
    return out;
}

// Mode 0 ("Schleife inaktiv") reports nothing: an armed unit with three
// inactive loops guards nothing. A disarmed one is left alone.
QList<Fund> allesInaktiv(const Pruefgegenstand &g)
{
    const QList<int> s = schleifen();
    if (g.d.Scharf == 0 || std::any_of(s.begin(), s.end(), [&](int k) { return schleifeMeldet(g.d, k); }))
        return {};
    return {{LadeText(text::RegelAllesInaktiv), element(&TADDaten::Schleifenmodus, 1)}};
}

// The personal code protects programming; a fresh record carries the
// delivered factory code (the program setting Werkscode).
QList<Fund> werkscodeNoch(const Pruefgegenstand &g)
{
    if (g.werkscode.isEmpty() || g.d.CodeNeu.trimmed() != g.werkscode)
        return {};
    return {{LadeText(text::RegelWerkscode), element(&TADDaten::CodeNeu)}};
}

// The acknowledge key lets a called person confirm the alarm; "g" switches
// it off (the codes dialog and its help).
QList<Fund> ohneBestaetigung(const Pruefgegenstand &g)
{
    if (g.d.Bestaetigungscode.str() != QLatin1String("g") || !personErreichbar(g.d))
        return {};
    return {{LadeText(text::RegelOhneBestaetigung), element(&TADDaten::Bestaetigungscode)}};
}

// What the unit's level does not carry: the rows of the firmware warning's
// level-change list.
QList<Fund> stufeAnders(const Pruefgegenstand &g)
{
    if (!g.geraet || *g.geraet == g.stufe || *g.geraet == 0)
        return {};
    QList<Fund> out;
    const Vokabular neu = vokabularFuer(*g.geraet, Stringtabelle::eingebaut(), 0);
    for (const VergleichsZeile &z : stufenwechsel(g.d, g.stufe, g.v, *g.geraet, neu, true))
        out << Fund{LadeText(text::RegelStufeAnders).arg(*g.geraet).arg(z.feld, z.links, z.rechts), z.element};
    return out;
}

// The loop's word is spoken only in place of "*" in the main text (the
// texts' help, "Der Haupttext muss das Wort „*“ enthalten"): with words set
// for the loops but no "*", every loop says the same main text.
QList<Fund> schleifenwortOhneStern(const Pruefgegenstand &g)
{
    QList<int> haupt;
    for (int i = 1; i <= 10 && g.d.Haupttext(i) != kWortFrei; ++i)
        haupt << g.d.Haupttext(i);
    if (haupt.isEmpty() || haupt.contains(g.v.nh()))
        return {};
    QList<int> ungesprochen, personen;
    for (int s : schleifen()) {
        const int wort = g.d.Schleifentext(s);
        if (!schleifeMeldet(g.d, s) || wort < 1 || wort >= g.v.ns())
            continue;
        bool person = false;
        for (int n : gewaehlt(g.d, s))
            if (empfaenger(nummerTasten(g.d, n)) == Empfaenger::Person) {
                person = true;
                if (!personen.contains(n))
                    personen << n;
            }
        if (person)
            ungesprochen << s;
    }
    const QStringList worte = ungesprochen.isEmpty() ? QStringList{} : gesprochen(g.d, g.v, ungesprochen.first());
    if (ungesprochen.isEmpty() || worte.isEmpty())
        return {};
    std::sort(personen.begin(), personen.end());
    return {{LadeText(text::RegelSchleifenwortOhneStern)
                 .arg(aufzaehlung(ungesprochen), aufzaehlung(personen), worte.join(QLatin1Char(' '))),
             element(&TADDaten::Haupttext, 1)}};
}

// A relay for remote switching is switched by telephone, which needs the
// unit to answer (the answering's help) or, when another device answers, the
// activation key (the codes' help).
QList<Fund> fernschaltungUnerreichbar(const Pruefgegenstand &g)
{
    if (g.d.Rufannahme != 0 || g.d.Aktivierungscode.str() != QLatin1String("g"))
        return {};
    QList<int> relais;
    if (g.d.Relais1 == 1)
        relais << 1;
    if (g.d.Relais2 == 2)
        relais << 2;
    if (relais.isEmpty())
        return {};
    return {{LadeText(text::RegelFernschaltungUnerreichbar).arg(aufzaehlung(relais)), element(&TADDaten::Rufannahme)}};
}

// Arm and disarm reports go out by telephone (from the level that has
// them); to whom is not documented, but with the first number of every
// order empty the unit can dial none.
QList<Fund> scharfmeldungOhneNummer(const Pruefgegenstand &g)
{
    if (g.d.ScharfMeldung != 1 || !stufeHat(&TADDaten::ScharfMeldung, g.stufe))
        return {};
    QList<int> ersteLeer;
    for (int s : schleifen()) {
        if (!gewaehlt(g.d, s).isEmpty())
            return {};
        if (const int n = reihenfolge(g.d, s).first(); !ersteLeer.contains(n))
            ersteLeer << n;
    }
    return {
        {LadeText(text::RegelScharfmeldungOhneNummer).arg(aufzaehlung(ersteLeer)), element(&TADDaten::ScharfMeldung)}};
}

bool nurFunkruf(const TADDaten &d, const QList<int> &nummern)
{
    return !nummern.isEmpty() && std::all_of(nummern.begin(), nummern.end(), [&](int n) {
        const Empfaenger e = empfaenger(nummerTasten(d, n));
        return e == Empfaenger::Cityruf || e == Empfaenger::Scall;
    });
}

// With the speech path (mode 5) the called person can listen into the room
// (the alarm loops' help); a pager only receives the numeric message.
QList<Fund> sprechwegNurFunkruf(const Pruefgegenstand &g)
{
    QList<Fund> out;
    for (int s : schleifen())
        if (g.d.Schleifenmodus(s) == kStillMitSprechweg && nurFunkruf(g.d, gewaehlt(g.d, s)))
            out << Fund{LadeText(text::RegelSprechwegNurFunkruf).arg(s).arg(aufzaehlung(gewaehlt(g.d, s))),
                        element(&TADDaten::Schleifenmodus, s)};
    return out;
}

// Endless repetition ends only when the alarm is acknowledged (the
// telephone dialog's hint, text::TelefonHinweisWiederholung and
// text::TelefonHinweisGebuehren): a blocked acknowledge key, or a loop
// that calls pagers only, which receive and cannot answer, dials forever.
QList<Fund> endlosOhneBestaetigung(const Pruefgegenstand &g)
{
    if (!stufeHat(&TADDaten::Wahlwiederholung, g.stufe) || g.d.Wahlwiederholung != 1)
        return {};
    QList<int> melden, nurPager, pager;
    for (int s : schleifen()) {
        const QList<int> nummern = gewaehlt(g.d, s);
        if (!schleifeMeldet(g.d, s) || nummern.isEmpty())
            continue;
        melden << s;
        if (nurFunkruf(g.d, nummern)) {
            nurPager << s;
            for (int n : nummern)
                if (!pager.contains(n))
                    pager << n;
        }
    }
    if (melden.isEmpty())
        return {};
    if (g.d.Bestaetigungscode.str() == QLatin1String("g"))
        return {{LadeText(text::RegelEndlos).arg(LadeText(text::RegelEndlosGesperrt)),
                 element(&TADDaten::Wahlwiederholung)}};
    if (nurPager.isEmpty())
        return {};
    std::sort(pager.begin(), pager.end());
    return {{LadeText(text::RegelEndlos)
                 .arg(LadeText(text::RegelEndlosFunkruf).arg(aufzaehlung(nurPager), aufzaehlung(pager))),
             element(&TADDaten::Wahlwiederholung)}};
}

} // namespace

std::span<const PruefRegel> pruefRegeln()
{
    // The basis of each rule is written beside its function above.
    using D = TADDaten;
    static const PruefRegel regeln[] = {
        {Schwere::Fehler, felderVon(&D::Schleifenmodus, &D::Rufnummer, &D::Nummernzuordnung), keineNummer},
        {Schwere::Fehler, felderVon(&D::Nachricht, &D::Rufnummer, &D::Nummernzuordnung, &D::Schleifenmodus),
         nachrichtLeer},
        {Schwere::Warnung, felderVon(&D::Rufnummer, &D::Nummernzuordnung), nieGewaehlt},
        {Schwere::Warnung,
         felderVon(&D::Haupttext, &D::Schleifentext, &D::Rufnummer, &D::Nummernzuordnung, &D::Schleifenmodus),
         hoertNichts},
        {Schwere::Warnung, felderVon(&D::Scharf, &D::Schleifenmodus), allesInaktiv},
        {Schwere::Warnung, felderVon(&D::CodeNeu), werkscodeNoch},
        {Schwere::Warnung,
         felderVon(&D::Haupttext, &D::Schleifentext, &D::Schleifenmodus, &D::Rufnummer, &D::Nummernzuordnung),
         schleifenwortOhneStern},
        {Schwere::Warnung, felderVon(&D::Relais1, &D::Relais2, &D::Rufannahme, &D::Aktivierungscode),
         fernschaltungUnerreichbar},
        {Schwere::Warnung, felderVon(&D::ScharfMeldung, &D::Rufnummer, &D::Nummernzuordnung), scharfmeldungOhneNummer},
        {Schwere::Warnung, felderVon(&D::Schleifenmodus, &D::Rufnummer, &D::Nummernzuordnung), sprechwegNurFunkruf},
        {Schwere::Warnung,
         felderVon(&D::Wahlwiederholung, &D::Bestaetigungscode, &D::Schleifenmodus, &D::Rufnummer,
                   &D::Nummernzuordnung),
         endlosOhneBestaetigung},
        {Schwere::Hinweis, felderVon(&D::Bestaetigungscode, &D::Rufnummer, &D::Nummernzuordnung, &D::Schleifenmodus),
         ohneBestaetigung},
        {Schwere::Hinweis, {}, stufeAnders}, // reads every field of the level change
    };
    return regeln;
}

QList<Befund> einstellungenPruefen(const Pruefgegenstand &g)
{
    QList<Befund> out;
    for (const PruefRegel &r : pruefRegeln())
        for (const Fund &f : r.finden(g))
            out << Befund{r.schwere, f.text, f.feld};
    std::stable_sort(out.begin(), out.end(), [](const Befund &a, const Befund &b) { return a.schwere < b.schwere; });
    return out;
}

QList<Befund> EinstellungenPruefen()
{
    return einstellungenPruefen({Daten, zustand().vokabular(), gFirmware, Werkscode()});
}

bool hatFehler(const QList<Befund> &befunde)
{
    return std::any_of(befunde.begin(), befunde.end(), [](const Befund &b) { return b.schwere == Schwere::Fehler; });
}

bool vorDemSendenZeigen(const QList<Befund> &befunde)
{
    return std::any_of(befunde.begin(), befunde.end(), [](const Befund &b) { return b.schwere != Schwere::Hinweis; });
}

QString schwereText(Schwere s)
{
    switch (s) {
    case Schwere::Fehler: return LadeText(text::Fehler);
    case Schwere::Warnung: return LadeText(text::Warnung);
    case Schwere::Hinweis: break;
    }
    return LadeText(text::Hinweis);
}

QList<Befund> befundeZu(const QList<Befund> &befunde, const FeldElement &e)
{
    QList<Befund> out;
    for (const Befund &b : befunde)
        if (b.feld == e)
            out << b;
    return out;
}

} // namespace tad
