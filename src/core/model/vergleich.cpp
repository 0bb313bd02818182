#include "vergleich.h"
#include "stringtabelle.h"

#include <algorithm>

namespace tad {

namespace {
QByteArray elementBytes(const TADDaten &d, const FeldElement &e)
{
    const Feld &f = *e.feld;
    // Cuts one element out of the bytes of the whole field: with basis 1 and breite 40, index 3
    // starts at byte 80.
    return feldBytes(d, f).mid((e.index - f.basis) * f.breite, f.breite);
}
} // namespace

QList<VergleichsZeile> vergleichen(const TADDaten &a, const Vokabular &va, const TADDaten &b,
                                   const Vokabular &vb, std::optional<int> stufe)
{
    QList<VergleichsZeile> out;
    for (const FeldElement &e : feldElemente()) {
        if (stufe && !stufeHat(*e.feld, *stufe))
            continue;
        VergleichsZeile z{e, feldBezeichnung(e), feldAnzeige(a, e, va), feldAnzeige(b, e, vb)};
        // Both tests are needed: equal bytes can show different words when the vocabularies
        // differ, and different bytes can look the same.
        z.gleich = z.links == z.rechts && elementBytes(a, e) == elementBytes(b, e);
        out.append(z);
    }
    return out;
}

bool gleich(const QList<VergleichsZeile> &zeilen)
{
    // An empty list counts as equal.
    return std::all_of(zeilen.begin(), zeilen.end(), [](const VergleichsZeile &z) { return z.gleich; });
}

QString vergleichAlsText(const QList<VergleichsZeile> &zeilen, const QString &kopfLinks,
                         const QString &kopfRechts, bool nurUnterschiede)
{
    QList<QStringList> tabelle{{LadeText(text::VergleichFeld), kopfLinks, kopfRechts}};
    for (const VergleichsZeile &z : zeilen)
        if (!nurUnterschiede || !z.gleich)
            tabelle.append({z.feld, z.links, z.rechts});
    qsizetype breite[2] = {0, 0};
    for (const QStringList &r : tabelle)
        for (int k = 0; k < 2; ++k)
            breite[k] = std::max(breite[k], r.at(k).size());
    QString out;
    for (const QStringList &r : tabelle)
        out += r.at(0).leftJustified(breite[0]) + QStringLiteral("  ") + r.at(1).leftJustified(breite[1])
               + QStringLiteral("  ") + r.at(2) + QLatin1Char('\n');
    return out;
}

} // namespace tad
