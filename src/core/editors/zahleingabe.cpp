/*
 * Reads a number from typed text and checks it against a range, giving either the rounded value or
 * a message.
 */
#include "zahleingabe.h"
#include "core/model/stringtabelle.h"

#include <cmath>

namespace tad {

double zahlWert(const QString &text)
{
    QString zahl;
    bool punkt = false;
    for (QChar c : text) {
        // Blanks inside the number are skipped too: "1 2" reads as 12.
        if (c == QLatin1Char(' '))
            continue;
        if (zahl.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            zahl += c;
        else if (c.isDigit() && c.unicode() < 128)
            zahl += c;
        else if (c == QLatin1Char('.') && !punkt) {
            punkt = true;
            zahl += c;
        } else
            break;
    }
    // A lone sign or point does not convert and counts as 0.
    bool ok = false;
    const double v = zahl.toDouble(&ok);
    return ok ? v : 0.0;
}

BereichsPruefung bereichsPruefung(const QString &text, int min, int max)
{
    const double v = zahlWert(text);
    BereichsPruefung p;
    // Compared before rounding: with max 10, 10.4 is refused although it would round to 10.
    if (v < min || v > max) {
        p.titel = LadeText(text::EingabefehlerTitel);
        p.text = LadeText(text::EingabefehlerZwischen) + zahlText(min) + LadeText(text::EingabefehlerUnd)
                 + zahlText(max) + LadeText(text::EingabefehlerEingeben);
        return p;
    }
    p.ok = true;
    p.wert = int(std::lround(v));
    return p;
}

} // namespace tad
