#pragma once
// What a change of the firmware level does to the record, worked out before
// it happens, so the firmware warning can name each setting that the other
// level changes or does not carry.

#include "core/model/vergleich.h"

namespace tad {

// The rows (field, now, after) of every element that the change from level
// von (vocabularies alt) to level nach (neu) changes, by the program's own
// conversions on a copy of d: the adjustment after a query of a unit (when
// online) and the vocabulary alignment. An element the old level carries
// and the new one does not is listed with "entfällt". An unknown new level
// (0) changes nothing.
QList<VergleichsZeile> stufenwechsel(const TADDaten &d, int von, const Vokabular &alt, int nach,
                                     const Vokabular &neu, bool online);

// The rows as lines for the warning, under a heading; empty without rows.
QString stufenwechselText(const QList<VergleichsZeile> &zeilen);

} // namespace tad
