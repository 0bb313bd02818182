/*
 * Builds the list of field and index pairs to check; index 0 goes with fields that are not kept
 * per loop.
 */
#include "zeitenregeln.h"

namespace tad {

QList<FeldElement> zeitenPruefReihenfolge(int stufe)
{
    // Must stay a reference, as the entries keep its address.
    const Feld &verz = feldVon(&TADDaten::Ausloeseverz);
    QList<FeldElement> liste = {
        {&feldVon(&TADDaten::Alarmdauer), 0},
        {&feldVon(&TADDaten::Scharfschaltverz), 0},
        {&feldVon(&TADDaten::Netzausfallverz), 0},
        {&verz, 1},
        {&verz, 2},
        {&verz, 3},
    };
    if (stufeHat(&TADDaten::ImpulsdauerR2, stufe))
        liste.append({&feldVon(&TADDaten::ImpulsdauerR2), 0});
    return liste;
}

} // namespace tad
