/*
 * Puts display texts together from string table entries. In rufannahmeText k counts from 0, so k =
 * 2 shows 3 with kRufen, and only k = 0 takes kRuf.
 */
#include "telefonregeln.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
constexpr int kNach = 1022, kRuf = 1023, kRufen = 1024;
constexpr int kHinweisAus = 1030, kHinweisEndlos = 1040, kHinweisLaenge = 10;
} // namespace

QString rufannahmeText(int k)
{
    return LadeText(kNach) + zahlText(k + 1) + LadeText(k == 0 ? kRuf : kRufen);
}

QString wiederholungsHinweis(bool endlos)
{
    const int von = endlos ? kHinweisEndlos : kHinweisAus;
    return TexteZeilenweise(von, von + kHinweisLaenge - 1);
}

} // namespace tad
