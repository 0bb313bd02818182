#pragma once
// Programming a distant unit through the local one: "F" makes the local
// unit pass every key on to the telephone line, then "*#*", the key
// sequence and "0" program the distant unit (already unlocked by hand),
// and "E" ends the call. Nothing comes back that could be judged: the
// keys are paced by the timer alone, one every 200 ms.

#include "core/link/taktsenden.h"
#include "core/model/taddaten.h"

#include <QStringList>
#include <functional>

namespace tad {

inline constexpr int kFernIntervall = 200;

// The key string of remote programming with the new code's positions hidden.
Taktauftrag fernTastenstring(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife);

// Sends the key string on an open port (taktSenden when tastenSenden is
// empty; a display wraps it) and tells whether every key went out. As no
// answer says so, a send that was stopped, or whose port closed under it
// (Cancel on a line-error box, a vanished device), has failed: the keys
// not sent never reached the distant unit.
bool fernSenden(Verbindung &v, const Taktauftrag &tasten,
                const std::function<void(const Taktauftrag &)> &tastenSenden = {});

// The record once every key went out: the distant unit now opens with the
// code it took, which becomes the current one (the code entry of the next
// transfer presets it). Then the record is kept as a backup of one sent.
void fernProgrammiert(TADDaten &d);

} // namespace tad
