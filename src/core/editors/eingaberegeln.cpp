/*
 * Decides per character whether the message or code box takes it, judging by the text already
 * there.
 */
#include "eingaberegeln.h"
#include "zeichenfilter.h"
#include "core/model/codenummer.h"
#include "core/model/feldtabelle.h"

namespace tad {

namespace {
bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

bool nachrichtZeichen(const QString &bisher, QChar c)
{
    const Feld &f = feldVon(&TADDaten::Nachricht);
    // This limit counts blanks too, so it must come before the blank is let through below.
    if (bisher.size() >= f.breite)
        return false;
    if (c == QLatin1Char(' '))
        return true;
    return (ziffer(c) || c == QLatin1Char('*')) && signifikanteZeichen(bisher) < f.max;
}

bool codeZeichen(const QString &bisher, QChar c)
{
    return codeZiffer(c) && bisher.size() < kCodeLaenge;
}

} // namespace tad
