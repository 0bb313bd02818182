/*
 * Builds the texts shown about firmware levels and adjusts a queried record to its level. Which
 * fields a level has is asked of stufeHat(), so no level number is repeated here.
 */
#include "firmware.h"
#include "feldtabelle.h"
#include "stringtabelle.h"
#include "version.h"

namespace tad {

namespace {
QString stufeText(int level) { return level == 0 ? QStringLiteral("?") : QString::number(level); }
} // namespace

QString firmwareWarnungText(int gespeichert, int angeschlossen, Textlauf warnung, const QString &aenderungen)
{
    return TexteVerbinden(warnung) + aenderungen + kZeilenumbruch + LadeText(text::FirmwareGespeichert)
           + stufeText(gespeichert) + kZeilenumbruch + LadeText(text::FirmwareAngeschlossen) + stufeText(angeschlossen);
}

void firmwareAbfrageNachbereiten(TADDaten &d, int level, bool online)
{
    // Offline the record is left exactly as it is, whatever the level.
    if (!online)
        return;
    // An unknown level (0) has only the fields every unit has, so it gets both resets as well.
    if (!stufeHat(&TADDaten::Ausloesung, level))
        for (int i = 1; i <= 3; ++i)
            d.Ausloesung(i) = 1;
    if (!stufeHat(&TADDaten::ScharfMeldung, level))
        d.ScharfMeldung = 0;
}

// An upper limit only: there is no lower bound.
bool firmwareUnterstuetzt(int level) { return level <= kHoechsteFirmware; }

QString meldungFirmwareNichtUnterstuetzt(int level)
{
    return LadeText(text::FirmwareNichtUnterstuetzt) + QString::number(level)
           + LadeText(text::FirmwareNichtUnterstuetztVon) + QStringLiteral("V ")
           + QStringLiteral("%1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision)
           + TexteZeilenweise(text::FirmwareNichtUnterstuetztRat);
}

} // namespace tad
