#pragma once
// What the unit's level allows for the three alarm loops.

#include "taddaten.h"

namespace tad {

// Modes 4 and 5 (silent alarm without and with speech path) exist from
// level 5 on.
inline bool stilleAlarmeWaehlbar(int firmware) { return firmware >= 5; }
// The trigger kind (pulse or state) can be chosen from level 6 on.
inline bool ausloesungWaehlbar(int firmware) { return firmware >= 6; }

// Every loop mode above hoechster becomes hoechster; true when one changed.
bool schleifenmodiBegrenzen(TADDaten &d, int hoechster);

// The correction the loops dialog makes when it opens: below level 5 the
// silent-alarm modes become plain alarm loops. Higher levels keep the record
// as it is, also values a foreign file brought. True when one changed.
bool schleifenmodiKorrigieren(TADDaten &d, int firmware);

} // namespace tad
