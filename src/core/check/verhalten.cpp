/*
 * Chooses the builder that states what the unit does for an event, and turns events, steps and
 * bases into names and readable text. verhalten() hands the record to one of the builders in
 * verhaltensteile, which put their statements together with aussage() and the grund... helpers
 * defined here. verhaltenAlsText() then prints that list under the event's title. Nothing here
 * changes the record or keeps state between calls; the only shared data are constant tables, three
 * of them indexed by enum value.
 */
#include "verhalten.h"
#include "core/model/feldanzeige.h"
#include "core/model/stringtabelle.h"
#include "verhaltensteile.h"

#include <algorithm>

namespace tad {

namespace {
// A quoted text of the program is cut here: the basis names it, the help shows it whole.
constexpr int kZitatHoechstens = 60;

constexpr Ereignis kEreignisse[] = {Ereignis::Schleife1,   Ereignis::Schleife2,      Ereignis::Schleife3,
                                    Ereignis::Netzausfall, Ereignis::Scharfschalten, Ereignis::Anruf};
// Indexed by int(Ereignis), so the order must follow the enum: Netzausfall has value 3 and reads
// "netz". An event added to the enum without a name here would read past the end.
constexpr const char *kEreignisNamen[] = {"schleife1", "schleife2", "schleife3", "netz", "scharf", "anruf"};
// Indexed by int(Schritt) and bound to that enum's order in the same way.
constexpr const char *kSchrittNamen[] = {"bereitschaft", "ausloesung",   "vor_ort",    "waehlen",
                                         "anruf",        "bestaetigung", "sprechweg",  "ende",
                                         "wiederholung", "meldung",      "fernzugriff"};
constexpr const char *kGrundlageNamen[] = {"feld", "text", "hilfe", "nicht_festgelegt"};
} // namespace

std::span<const Ereignis> alleEreignisse()
{
    return kEreignisse;
}

int ereignisSchleife(Ereignis e)
{
    switch (e) {
    case Ereignis::Schleife1: return 1;
    case Ereignis::Schleife2: return 2;
    case Ereignis::Schleife3: return 3;
    case Ereignis::Netzausfall:
    case Ereignis::Scharfschalten:
    case Ereignis::Anruf: break;
    }
    return 0;
}

QString ereignisName(Ereignis e)
{
    return QString::fromLatin1(kEreignisNamen[int(e)]);
}

std::optional<Ereignis> ereignisNamens(const QString &name)
{
    // Exact, case-sensitive comparison: "netz" gives Netzausfall, while "Netz" gives nullopt.
    for (Ereignis e : kEreignisse)
        if (ereignisName(e) == name)
            return e;
    return std::nullopt;
}

QString ereignisTitel(const TADDaten &d, const Vokabular &v, Ereignis e)
{
    if (const int s = ereignisSchleife(e))
        return LadeText(text::EreignisSchleife).arg(s).arg(feldAnzeige(d, {&feldVon(&TADDaten::Schleifenmodus), s}, v));
    return LadeText(e == Ereignis::Netzausfall      ? text::EreignisNetzausfall
                    : e == Ereignis::Scharfschalten ? text::EreignisScharfschalten
                                                    : text::EreignisAnruf);
}

QString ereignisBeginn(Ereignis e)
{
    if (ereignisSchleife(e))
        return LadeText(text::BeginnAusloesung);
    return LadeText(e == Ereignis::Netzausfall      ? text::BeginnNetzausfall
                    : e == Ereignis::Scharfschalten ? text::BeginnScharfschalten
                                                    : text::BeginnAnruf);
}

QString schrittName(Schritt s)
{
    return QString::fromLatin1(kSchrittNamen[int(s)]);
}

Grundlage grundFeld(const FeldElement &e)
{
    // nummer stays 0 here, as feld stays empty in the other kinds, so the memberwise == finds two
    // bases of the same source equal.
    return {Grundlage::Art::Feld, 0, e};
}
Grundlage grundText(int text)
{
    return {Grundlage::Art::Text, text};
}
Grundlage grundHilfe(int seite)
{
    return {Grundlage::Art::Hilfe, seite};
}
Grundlage nichtFestgelegt()
{
    return {Grundlage::Art::NichtFestgelegt};
}

QString grundlageText(const Grundlage &g)
{
    switch (g.art) {
    case Grundlage::Art::Feld: return LadeText(text::GrundlageFeld).arg(feldBezeichnung(g.feld));
    case Grundlage::Art::Text: {
        // Whitespace is collapsed before measuring, so line breaks and runs of spaces in the text
        // don't use up the limit.
        QString zitat = ohneKuerzel(LadeText(g.nummer)).simplified();
        // A quotation of 60 characters stays whole; one of 61 keeps its first 59 plus the
        // ellipsis, 60 again, or fewer when the cut falls on a space.
        if (zitat.size() > kZitatHoechstens)
            zitat = zitat.left(kZitatHoechstens - 1).trimmed() + QChar(0x2026);
        // The quotation goes in last, so that a "%1" inside it is not taken for a placeholder.
        return LadeText(text::GrundlageText).arg(g.nummer).arg(zitat);
    }
    case Grundlage::Art::Hilfe: return LadeText(text::GrundlageHilfe).arg(g.nummer);
    case Grundlage::Art::NichtFestgelegt: break;
    }
    return LadeText(text::NichtFestgelegt);
}

QString grundlageArtName(Grundlage::Art a)
{
    return QString::fromLatin1(kGrundlageNamen[int(a)]);
}

bool Aussage::nichtFestgelegt() const
{
    return std::any_of(grundlagen.begin(), grundlagen.end(),
                       [](const Grundlage &g) { return g.art == Grundlage::Art::NichtFestgelegt; });
}

std::optional<FeldElement> Aussage::feld() const
{
    // The first field basis wins, so the order in which a builder lists its bases decides which
    // setting is offered for editing.
    for (const Grundlage &g : grundlagen)
        if (g.art == Grundlage::Art::Feld)
            return g.feld;
    return std::nullopt;
}

QList<Aussage> verhalten(const TADDaten &d, const Vokabular &v, int stufe, Ereignis e)
{
    using namespace verhaltensteile;
    if (const int s = ereignisSchleife(e))
        return schleifenAlarm(d, v, stufe, s);
    switch (e) {
    case Ereignis::Netzausfall: return netzausfall(d);
    case Ereignis::Scharfschalten: return scharfschalten(d, stufe);
    // Only Anruf gets here today; a new event without its own case would silently be described as
    // a call.
    default: break;
    }
    return anrufAmGeraet(d, v);
}

QString verhaltenAlsText(const TADDaten &d, const Vokabular &v, int stufe, Ereignis e, bool mitGrundlagen)
{
    QString out = ereignisTitel(d, v, e) + kZeilenumbruch;
    for (const Aussage &a : verhalten(d, v, stufe, e)) {
        out += QStringLiteral("   ") + a.text;
        if (mitGrundlagen) {
            QStringList g;
            for (const Grundlage &x : a.grundlagen)
                g << grundlageText(x);
            out += LadeText(text::MitGrundlage).arg(g.join(LadeText(text::GrundlagenTrenner)));
        }
        out += kZeilenumbruch;
    }
    return out;
}

namespace verhaltensteile {

Aussage aussage(Schritt s, const QString &text, std::initializer_list<Grundlage> grundlagen)
{
    // zeit and kurz keep their defaults; a builder sets them afterwards on statements that need
    // them, as netzausfall() does with its delay.
    return {s, text, QList<Grundlage>(grundlagen)};
}

} // namespace verhaltensteile

} // namespace tad
