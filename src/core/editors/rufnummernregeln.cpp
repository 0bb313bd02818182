/*
 * Checks typed characters of a phone number, switches its trailing mark and assigns its colour
 * group.
 */
#include "rufnummernregeln.h"
#include "zeichenfilter.h"
#include "core/model/feldtabelle.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
const QChar kMarke = QLatin1Char('*');
} // namespace

int rufnummerStellen() { return feldVon(&TADDaten::Rufnummer).max; }

bool rufnummerZeichenErlaubt(const QString &bisher, QChar c)
{
    if (c == QLatin1Char(' '))
        return true;
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == kMarke))
        return false;
    return signifikanteZeichen(bisher) < rufnummerStellen();
}

bool istLeitstellennummer(const QString &nummer) { return ohneRandLeer(nummer).endsWith(kMarke); }

std::optional<QString> mitMarke(const QString &nummer, bool leitstelle)
{
    const QString t = ohneRandLeer(nummer);
    if (t.endsWith(kMarke) == leitstelle)
        return t;
    // The mark is known to be there, since the comparison above failed with leitstelle false.
    if (!leitstelle)
        return t.chopped(1);
    // The mark needs a significant place of its own, so a number already at the limit cannot take
    // it.
    if (signifikanteZeichen(t) >= rufnummerStellen())
        return std::nullopt;
    return t + kMarke;
}

QString markenWarnungTitel()
{
    return LadeText(text::RufnummernWarnungTitel);
}
QString markenWarnungText()
{
    return TexteVerbinden(text::RufnummernWarnung);
}

// 0 is handled first because (0 - 1) / 3 truncates to 0 and would join group 0; 4 gives 1.
int schleifenGruppe(int nummer) { return nummer == 0 ? 3 : (nummer - 1) / 3; }

} // namespace tad
