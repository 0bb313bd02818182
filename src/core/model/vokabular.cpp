/*
 * Chooses the word lists of a firmware level from a string table and keeps a record's word numbers
 * valid when those lists change. datenAngleichen needs the old and the new lists at once, because
 * only the old size tells which number stood for the last word.
 */
#include "vokabular.h"
#include "feldtabelle.h"
#include "schleifenregeln.h"

namespace tad {

Textlauf hauptLauf(int firmware)
{
    return firmware <= 3 ? text::HauptworteBisStufe3 : text::HauptworteAbStufe4;
}
Textlauf schleifenLauf(int firmware)
{
    return firmware <= 3 ? text::SchleifenworteBisStufe3 : text::SchleifenworteAbStufe4;
}

namespace {
QStringList lauf(const Stringtabelle &tabelle, int basis)
{
    QStringList out;
    // The entry at basis is the count as text; one that is no number gives 0 and so an empty list.
    const int n = tabelle.text(basis).trimmed().toInt();
    for (int k = 1; k <= n; ++k)
        out.append(tabelle.text(basis + k));
    return out;
}
} // namespace

Vokabular vokabularFuer(int firmware, const Stringtabelle &tabelle, int sprache)
{
    return {lauf(tabelle, sprache + hauptLauf(firmware).von), lauf(tabelle, sprache + schleifenLauf(firmware).von)};
}

namespace {
void letztesWortHalten(quint8 &wort, int altLetztes, int neuLetztes)
{
    if (altLetztes != neuLetztes && wort == altLetztes)
        wort = quint8(neuLetztes);
}
} // namespace

void datenAngleichen(TADDaten &d, const Vokabular &alt, const Vokabular &neu, int firmware)
{
    for (int i = 1; i <= 10; ++i) {
        // The last word moves before the cap: growing from 50 to 60 words turns 50 into 60, which
        // the cap alone would leave. Shrinking from 60 to 50 turns 55 into 50, while the 255 of an
        // empty position stays.
        letztesWortHalten(d.Haupttext(i), alt.nh(), neu.nh());
        if (d.Haupttext(i) > neu.nh() && d.Haupttext(i) <= kHoechstesWort)
            d.Haupttext(i) = quint8(neu.nh());
    }
    for (int i = 1; i <= 3; ++i) {
        letztesWortHalten(d.Schleifentext(i), alt.ns(), neu.ns());
        if (d.Schleifentext(i) > neu.ns() && d.Schleifentext(i) <= kHoechstesWort)
            d.Schleifentext(i) = quint8(neu.ns());
    }
    schleifenmodiBegrenzen(d, hoechsterSchleifenmodus(firmware));
}

int wortNummer(const QStringList &woerter, const QString &wort)
{
    const int k = int(woerter.indexOf(wort));
    return k < 0 ? 0 : k + 1;
}

QString hauptTextWorte(const TADDaten &d, const QStringList &haupt)
{
    QString s;
    for (int i = d.Haupttext.first(); i <= d.Haupttext.last(); ++i) {
        const int wort = d.Haupttext(i);
        // Word numbers are 1-based; 0 (never written by the editor, but
        // possible in a file) names no word.
        if (wort >= 1 && wort <= haupt.size())
            s += QLatin1Char(' ') + haupt.at(wort - 1);
    }
    return s;
}

} // namespace tad
