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

// The same reading key by key, as the keys come in: each key costs the
// work of the group it belongs to, never a new pass over all keys so far.
class Tastenleser {
public:
    Tastenleser(int firmware, const TADDaten &d, const QStringList &haupt, const QStringList &schleife);
    // Unvollstaendig until the closing "0" or a bad group; then that status
    // for every further key.
    LeseStatus weiter(char taste);
    LeseStatus status() const { return m_status; }
    // The settings with every complete group read (the whole result once
    // Fertig).
    const TADDaten &daten() const { return m_neu; }

private:
    int m_firmware;
    QStringList m_haupt, m_schleife;
    TADDaten m_neu;
    QByteArray m_gruppe;   // keys of the group being read, without blanks
    LeseStatus m_status = LeseStatus::Unvollstaendig;
};

} // namespace tad
