#pragma once
// Which time pairs the times dialog checks on OK, and in which order.

#include "core/model/feldtabelle.h"

#include <QList>

namespace tad {

// Alarm duration, arming delay, mains-failure delay, trigger delay of loop
// 1, 2, 3, all of them whatever the earlier results; then the relay-2 pulse
// length when the level has it, so that a value typed there counts on OK
// as in every other pair.
QList<FeldElement> zeitenPruefReihenfolge(int stufe);

} // namespace tad
