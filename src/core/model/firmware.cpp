/*
 * Words the messages about firmware levels and adapts a queried record to the unit's level. Which
 * members are reset is decided by abStufe in the field table, asked through stufeHat.
 */
#include "firmware.h"
#include "feldtabelle.h"
#include "stringtabelle.h"
#include "version.h"

namespace tad {

namespace {
QString stufeText(int level) { return level == 0 ? QStringLiteral("?") : QString::number(level); }
} // namespace

QString firmwareWarnungText(int gespeichert, int angeschlossen, int block, const QString &aenderungen)
{
    // Block 1960 supplies entries 1961 to 1969.
    return TexteVerbinden(block + 1, block + 9) + aenderungen + kZeilenumbruch + LadeText(1990) + stufeText(gespeichert)
           + kZeilenumbruch + LadeText(1991) + stufeText(angeschlossen);
}

void firmwareAbfrageNachbereiten(TADDaten &d, int level, bool online)
{
    if (!online)
        return;
    // Both fields begin at level 6: level 5, or 0 for unknown, resets them, while level 6 keeps
    // the values.
    if (!stufeHat(&TADDaten::Ausloesung, level))
        for (int i = 1; i <= 3; ++i)
            d.Ausloesung(i) = 1;
    if (!stufeHat(&TADDaten::ScharfMeldung, level))
        d.ScharfMeldung = 0;
}

// There is no lower bound, so the unknown level 0 passes.
bool firmwareUnterstuetzt(int level) { return level <= kHoechsteFirmware; }

QString meldungFirmwareNichtUnterstuetzt(int level)
{
    return LadeText(9200) + QString::number(level) + LadeText(9201) + QStringLiteral("V ")
           + QStringLiteral("%1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision)
           + TexteZeilenweise(9202, 9210);
}

} // namespace tad
