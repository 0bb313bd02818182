#pragma once
// The printer font as the system has it: a family that is not installed
// under its own name may be installed under a metric-compatible one that
// the font configuration names for it (Arial -> Liberation Sans), so the
// report keeps its layout without asking for another font.

#include <QString>

namespace tad {

// The installed family that prints name: name itself (as the system spells
// it), else the first installed family the font configuration puts in its
// place that it would not put in the place of any font; empty when there is
// none (the font is truly missing).
QString druckFamilie(const QString &name);

// The family the font choice opens on for the printer font name: the one it
// prints in, else the one that stands in for the default printer font (a
// fresh installation has no printer font yet), else name as it is.
QString schriftwahlStart(const QString &name);

} // namespace tad
