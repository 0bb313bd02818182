/*
 * Assembles the telephone dialog's captions from the string table.
 */
#include "telefonregeln.h"
#include "core/model/stringtabelle.h"

namespace tad {

QString rufannahmeText(int k)
{
    // The stored count starts at 0, so k = 0 shows 1 and takes the singular.
    return LadeText(text::TelefonRufannahmeNach) + zahlText(k + 1)
           + LadeText(k == 0 ? text::TelefonRuf : text::TelefonRufen);
}

QString wiederholungsHinweis(bool endlos)
{
    return TexteZeilenweise(endlos ? text::TelefonHinweisEndlos : text::TelefonHinweisEinmal);
}

} // namespace tad
