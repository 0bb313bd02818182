#pragma once
// tadtool ablauf: what the unit does for each event, the statements of the
// check window with their bases, as text or as one JSON line.

#include "dateikommandos.h"

namespace tadtool {

int ablauf(const Lauf &l);

} // namespace tadtool
