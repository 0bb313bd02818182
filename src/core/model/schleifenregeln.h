#pragma once
// What the unit's level allows for the three alarm loops.

#include "taddaten.h"

namespace tad {

// Modes 4 and 5 (silent alarm without and with speech path) exist from
// level 5 on.
inline bool stilleAlarmeWaehlbar(int firmware) { return firmware >= 5; }
// The highest loop mode a unit of this level takes.
int hoechsterSchleifenmodus(int firmware);

// Every loop mode above hoechster becomes hoechster.
void schleifenmodiBegrenzen(TADDaten &d, int hoechster);

} // namespace tad
