#include "schleifenregeln.h"

namespace tad {

void schleifenmodiBegrenzen(TADDaten &d, int hoechster)
{
    for (int n = 1; n <= 3; ++n)
        if (d.Schleifenmodus(n) > hoechster)
            d.Schleifenmodus(n) = quint8(hoechster);
}

} // namespace tad
