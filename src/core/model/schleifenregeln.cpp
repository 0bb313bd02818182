/*
 * Caps the three loop modes at what a firmware level takes: at level 4 a mode of 5 becomes 3, from
 * level 5 on the field table's maximum applies.
 */
#include "schleifenregeln.h"
#include "feldtabelle.h"

namespace tad {

int hoechsterSchleifenmodus(int firmware)
{
    constexpr int kOhneStilleAlarme = 3;
    return stilleAlarmeWaehlbar(firmware) ? feldVon(&TADDaten::Schleifenmodus).max : kOhneStilleAlarme;
}

void schleifenmodiBegrenzen(TADDaten &d, int hoechster)
{
    for (int n = 1; n <= 3; ++n)
        if (d.Schleifenmodus(n) > hoechster)
            d.Schleifenmodus(n) = quint8(hoechster);
}

} // namespace tad
