#pragma once
// What the front ends of a transfer take from the program state and give
// back to it once a procedure has reported it: the procedures themselves
// work on the record they are given and never write the state.

#include "stufenklaerung.h"

namespace tad {

// The record, its level and vocabularies as the state owner holds them;
// online: whether the query adjusts the record as for a connected unit.
Datenstand programmStand(bool online);

// The level the query before a transfer found, taken whole: the record as
// the query left it (when a unit answered) and the unit's level (0 when
// none came).
void stufeUebernehmen(const Stufenbefund &b);

} // namespace tad
