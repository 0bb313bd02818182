#pragma once
// tadtool anhoeren: what a called person hears, spoken with the synthetic
// voice, or written as a 16-bit mono WAV file (--wav). Each word is listed
// with the time it begins.

#include "dateikommandos.h"

namespace tadtool {

int anhoeren(const Lauf &l);

} // namespace tadtool
