#pragma once
// A recording as a WAV file: RIFF, PCM, 16-bit, mono, little-endian.

#include "synthese.h"

#include <QByteArray>

namespace tad {

QByteArray wavBytes(const Aufnahme &aus);

} // namespace tad
