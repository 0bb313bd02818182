/*
 * Filters input one character at a time against a rule's alphabet and its two limits, counting
 * what the box already holds.
 */
#include "eingabefilter.h"

namespace tad {

namespace {
bool blank(QChar c) { return c == QLatin1Char(' '); }
} // namespace

int signifikanteZeichen(const QString &text)
{
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !blank(c); }));
}

Eingabe eingabeFiltern(const QString &bestand, const QString &eingabe, const ZeichenRegel &regel)
{
    Eingabe e;
    int signifikant = signifikanteZeichen(bestand);
    qsizetype laenge = bestand.size();
    for (QChar c : eingabe) {
        const bool zaehlt = !blank(c);
        if (!regel.erlaubt.contains(c) || laenge >= regel.maxLaenge
            || (zaehlt && signifikant >= regel.maxSignifikant)) {
            // Filtering goes on after a refusal: with 15 digits present, "1 2" under
            // kNachrichtRegel still yields its blank.
            e.abgelehnt = true;
            continue;
        }
        e.text += c;
        ++laenge;
        signifikant += zaehlt;
    }
    return e;
}

} // namespace tad
