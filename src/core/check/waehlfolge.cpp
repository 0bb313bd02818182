/*
 * Works out from the settings which numbers a loop dials and what is heard or sent. reihenfolge
 * gives the candidates; gewaehlt and ersteLeere walk that same order, one keeping what lies before
 * the first empty number, the other naming it. gesprochen turns word numbers into words, and
 * anhoerWorte joins its results for several loops.
 */
#include "waehlfolge.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"
#include "core/tasten/tastenfolge.h"

namespace tad {

namespace {
// Word 11 of both main-text vocabularies.
constexpr int kPauseWort = 11;
} // namespace

QString nummerTasten(const TADDaten &d, int n) { return nurTasten(d.Rufnummer(n).str()); }

bool nummerLeer(const TADDaten &d, int n) { return nummerTasten(d, n).isEmpty(); }

Empfaenger empfaenger(const QString &tasten)
{
    if (tasten.endsWith(QLatin1Char('*')))
        return Empfaenger::Leitstelle;
    // Tested before "0168", which every "01681" number also starts with; a trailing "*" wins over
    // both.
    if (tasten.startsWith(QLatin1String("01681")))
        return Empfaenger::Scall;
    if (tasten.startsWith(QLatin1String("0168")))
        return Empfaenger::Cityruf;
    return Empfaenger::Person;
}

bool schleifeMeldet(const TADDaten &d, int schleife) { return d.Schleifenmodus(schleife) != 0; }

QList<int> reihenfolge(const TADDaten &d, int schleife)
{
    if (d.Nummernzuordnung == 1) {
        // Loop 2 gives 3 * (2 - 1) + 1 = 4, so 4, 5, 6 and then 0.
        const int erste = 3 * (schleife - 1) + 1;
        return {erste, erste + 1, erste + 2, 0};
    }
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
}

QList<int> gewaehlt(const TADDaten &d, int schleife)
{
    QList<int> out;
    for (int n : reihenfolge(d, schleife)) {
        // A gap ends the list instead of being skipped: with 1 and 3 filled but 2 empty, only 1 is
        // left.
        if (nummerLeer(d, n))
            break;
        out << n;
    }
    return out;
}

int ersteLeere(const TADDaten &d, int schleife)
{
    for (int n : reihenfolge(d, schleife))
        if (nummerLeer(d, n))
            return n;
    // Not 0, which is itself a number in the order.
    return -1;
}

QStringList gesprochen(const TADDaten &d, const Vokabular &v, int schleife)
{
    QStringList out;
    const int wortDerSchleife = d.Schleifentext(schleife);
    for (int i = 1; i <= 10 && d.Haupttext(i) != kWortFrei; ++i) {
        const int w = d.Haupttext(i);
        // Word numbers count from 1 and the lists from 0, hence the - 1 below; nh() itself is the
        // placeholder.
        if (w == v.nh()) {
            // The placeholder "*" speaks the loop's word; the last loop word is "kein Text".
            if (wortDerSchleife >= 1 && wortDerSchleife < v.ns())
                out << v.schleife.at(wortDerSchleife - 1);
        } else if (w >= 1 && w < v.nh()) {
            out << v.haupt.at(w - 1);
        }
    }
    return out;
}

QStringList anhoerWorte(const TADDaten &d, const Vokabular &v, std::optional<int> schleife)
{
    if (schleife)
        return gesprochen(d, v, *schleife);
    QList<QStringList> texte;
    // Whole texts are compared, so loops 1 and 3 with equal words and a different loop 2 give two
    // texts.
    for (int s = 1; s <= 3; ++s)
        if (const QStringList w = gesprochen(d, v, s); !w.isEmpty() && !texte.contains(w))
            texte << w;
    QStringList out;
    for (const QStringList &w : texte) {
        if (!out.isEmpty() && v.nh() >= kPauseWort)
            out << v.haupt.at(kPauseWort - 1);
        out << w;
    }
    return out;
}

QString nachrichtFuer(const TADDaten &d, int schleife)
{
    return nurTasten(d.Nachricht.str()).replace(QLatin1Char('*'), QString::number(schleife));
}

QString aufzaehlung(const QList<int> &nummern)
{
    QString out;
    for (int i = 0; i < nummern.size(); ++i) {
        if (i > 0)
            out += LadeText(i == nummern.size() - 1 ? text::Und : text::Komma);
        out += QString::number(nummern.at(i));
    }
    return out;
}

} // namespace tad
