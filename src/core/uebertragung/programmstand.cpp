/*
 * Snapshots the program state for a transfer and writes the query's findings back.
 */
#include "programmstand.h"
#include "core/model/programmzustand.h"

namespace tad {

Datenstand programmStand(bool online)
{
    return {Daten, gFirmware, zustand().vokabular(), gSprache, online};
}

void stufeUebernehmen(const Stufenbefund &b)
{
    if (b.stufe)
        zustand().aendern([&b](TADDaten &d) { d = b.daten; });
    // Without an answer this is 0, while the record stays untouched.
    if (b.uebernehmen() != gFirmware)
        zustand().firmwareSetzen(quint8(b.uebernehmen()));
}

} // namespace tad
