#pragma once
// Reading the settings back from the unit on the serial cable, at the
// level found before (stufeVorRuecklesen, or stufeVorVergleich for the
// compare): the two blocks, the user's confirmation that the reception is
// to be evaluated, the decoding, the version notice, the personal code;
// only when it is the unit's is the record read kept as a backup and, for
// a read-back, taken over by the front end. The compare's read takes
// nothing over. Every end has its journal entry, a cancel too.

#include "stufenklaerung.h"
#include "uebertragungsablauf.h"

namespace tad {

struct Rueckleseauftrag {
    Vorgang vorgang = Vorgang::Ruecklesen; // or Vergleichen: read for the compare, nothing taken over
    // The record the unit's data go over (customer data and the fields its
    // level does not send stay), with the unit's level and its vocabularies.
    Datenstand stand;
    QString datei;       // the record's settings file, for the journal
    bool sichern = true; // keep the backup of what was read
};

class Rueckleseablauf : public Uebertragungsablauf {
public:
    Rueckleseablauf(Bedienung &b, Rueckleseauftrag a);

    using Uebertragungsablauf::stufe;

    // The record read, as it was taken over; nothing when none was (every
    // failure told, a cancel with the front end's own message).
    std::optional<TADDaten> ausfuehren();
    // The front end's cancel while the blocks come or before they are
    // evaluated: the wait ends, nothing is taken. Before ausfuehren ran it
    // ends the transfer there (with its entry once the port was open);
    // after it, it does nothing.
    void abbrechen();

private:
    std::optional<TADDaten> auswerten(const QByteArray &puffer);

    Rueckleseauftrag m_auftrag;
    enum class Lage { Bereit, Laeuft, Vorbei } m_lage = Lage::Bereit;
    bool m_abgebrochen = false;
};

} // namespace tad
