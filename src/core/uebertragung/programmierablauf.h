#pragma once
// Programming the unit on the serial cable, after its level was found to
// be the record's (stufeVorSenden) and the personal code was typed: "P",
// the code and the key string; once the unit confirmed, the code it now
// opens with is the current one (the front end may take it over), the
// record is kept as a backup with that code and the journal has its
// entry; then, when the front end wants it, the check: the unit is read
// back on the same link and compared with what was sent, an entry of its
// own. Every failure is told and has its entry.

#include "core/link/pruefung.h"
#include "core/link/taktsenden.h"
#include "stufenklaerung.h"
#include "uebertragungsablauf.h"

#include <QDateTime>

namespace tad {

struct Programmierauftrag {
    Datenstand stand;    // the record sent, at the unit's level
    QString code;        // the personal code typed (four digits)
    QString datei;       // the record's settings file, for the journal
    bool sichern = true; // keep the backup of what was sent
};

struct Programmierergebnis {
    bool programmiert = false;             // the unit confirmed the whole key string
    TADDaten gesendet{};                   // with the code the unit now opens with as the current one
    QDateTime zeit;                        // when, as the backup names it
    std::optional<Pruefergebnis> pruefung; // the check, when it read the unit back
};

class Programmierablauf : public Uebertragungsablauf {
public:
    Programmierablauf(Bedienung &b, Programmierauftrag a);

    const Taktauftrag &tasten() const { return m_tasten; }
    Programmierergebnis ausfuehren();

private:
    void pruefen(Programmierergebnis &r);

    Programmierauftrag m_auftrag;
    Taktauftrag m_tasten;
};

} // namespace tad
