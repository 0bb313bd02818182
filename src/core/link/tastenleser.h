#pragma once
// Reading a key string back into settings, as a unit does while it is being
// programmed: the inverse of the key sequence, group by group. A unit takes
// the groups in any order; a "0" where a group would start ends the string.

#include "core/model/taddaten.h"

#include <QByteArray>
#include <QStringList>

namespace tad {

enum class LeseStatus {
    Unvollstaendig, // every group so far is well formed; more keys expected
    Fertig,         // the closing "0" was read
    Fehlerhaft,     // a group this unit does not understand
};

struct LeseErgebnis {
    LeseStatus status = LeseStatus::Unvollstaendig;
    int ende = 0;     // Fertig: index after the closing "0"; Fehlerhaft: index of the bad key
};

// Reads tasten (blanks are skipped) for a unit of level firmware into d.
// d changes only when the result is Fertig. haupt/schleife are the unit's
// vocabularies: "*" in the main text is the placeholder word, a loop text
// without a word becomes the last word ("kein Text").
LeseErgebnis tastenfolgeLesen(const QByteArray &tasten, int firmware, TADDaten &d, const QStringList &haupt,
                              const QStringList &schleife);

} // namespace tad
