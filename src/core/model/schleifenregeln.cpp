#include "schleifenregeln.h"

namespace tad {

namespace {
constexpr int kAlarmschleife = 3;
}

bool schleifenmodiBegrenzen(TADDaten &d, int hoechster)
{
    bool geaendert = false;
    for (int n = 1; n <= 3; ++n) {
        if (d.Schleifenmodus(n) > hoechster) {
            d.Schleifenmodus(n) = quint8(hoechster);
            geaendert = true;
        }
    }
    return geaendert;
}

bool schleifenmodiKorrigieren(TADDaten &d, int firmware)
{
    return !stilleAlarmeWaehlbar(firmware) && schleifenmodiBegrenzen(d, kAlarmschleife);
}

} // namespace tad
