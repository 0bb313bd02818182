/*
 * Filters an edit of a text box after the fact and counts or trims blanks. gefiltert finds the
 * changed middle by comparing both texts from each end.
 */
#include "zeichenfilter.h"
#include "core/tasten/tastenfolge.h"

namespace tad {

QString gefiltert(const QString &vorher, const QString &nachher, const ZeichenRegel &regel)
{
    // The edit replaced the middle of vorher by the middle of nachher.
    qsizetype vorne = 0;
    const qsizetype kuerzer = qMin(vorher.size(), nachher.size());
    while (vorne < kuerzer && vorher.at(vorne) == nachher.at(vorne))
        ++vorne;
    qsizetype hinten = 0;
    // The common end may not reach into the common start, else characters count twice: "aa" to
    // "aaa" gives vorne 2, hinten 0.
    while (hinten < kuerzer - vorne && vorher.at(vorher.size() - 1 - hinten) == nachher.at(nachher.size() - 1 - hinten))
        ++hinten;
    const QString rest = vorher.right(hinten);
    QString ergebnis = nachher.left(vorne);
    for (QChar c : nachher.mid(vorne, nachher.size() - vorne - hinten))
        if (regel(ergebnis + rest, c))
            ergebnis += c;
    return ergebnis + rest;
}

QString ohneRandLeer(const QString &text)
{
    auto leer = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
    qsizetype a = 0, b = text.size();
    while (a < b && leer(text.at(a)))
        ++a;
    while (b > a && leer(text.at(b - 1)))
        --b;
    return text.mid(a, b - a);
}

int signifikanteZeichen(const QString &text)
{
    return int(ZeichenEntfernen(text, QLatin1Char(' ')).size());
}

} // namespace tad
