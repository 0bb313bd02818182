#pragma once
// Programming a distant unit through the local one, once the user has
// called it and it took the code by hand: the remote key string at its
// own pace. Only when every key went out does the distant unit open with
// the code it took (the front end may take it over as the current one);
// the record is kept as a backup with it and the journal has its entry. A
// cancel, a port closed under the send or a vanished device end it as
// failed, each with its entry.

#include "core/link/taktsenden.h"
#include "stufenklaerung.h"
#include "uebertragungsablauf.h"

namespace tad {

struct Fernauftrag {
    Datenstand stand;    // the record sent; the key string is of its level
    QString datei;       // the record's settings file, for the journal
    bool sichern = true; // keep the backup of what was sent
};

class Fernablauf : public Uebertragungsablauf {
public:
    Fernablauf(Bedienung &b, Fernauftrag a);

    const Taktauftrag &tasten() const { return m_tasten; }
    // Whether every key went out.
    bool ausfuehren();

private:
    Fernauftrag m_auftrag;
    Taktauftrag m_tasten;
};

} // namespace tad
