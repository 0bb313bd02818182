#pragma once
// The check after programming: what the unit sends back against what was
// sent, field by field, only the fields the unit's level carries.

#include "core/model/vergleich.h"

namespace tad {

class Verbindung;

// What a unit of level stufe that took the key sequence of d holds, as it
// reads back: d through the unit's data block and back again (numbers
// without blanks, words past the first unused position unused, ...).
TADDaten geraeteBild(const TADDaten &d, int stufe, const Vokabular &v);

// The rows of the check: what the unit should hold (geraeteBild of
// gesendet) against what it sent back, in the vocabularies v of the level.
QList<VergleichsZeile> pruefungsZeilen(const TADDaten &gesendet, const TADDaten &gelesen, int stufe,
                                       const Vokabular &v);

// What a unit holds as it was read back, and its level.
struct Geraetestand {
    TADDaten daten{};
    int stufe = 0;
};

// The compare with a unit: the record d as loaded (level stufe,
// vocabularies v) against what the unit g holds (vocabularies vg). Only the
// elements the unit's level carries; a row is equal when the record, taken
// to the unit's level as sending would take it, puts the same into the
// unit (numbers without blanks, ...); the values are shown as each side
// holds them. When the levels differ, a first row gives both, and every
// setting the record's level carries and the unit's does not follows, out
// of the level-change list, as differing ("entfällt").
QList<VergleichsZeile> geraetVergleich(const TADDaten &d, int stufe, const Vokabular &v, const Geraetestand &g,
                                       const Vokabular &vg);

struct Pruefergebnis {
    bool gelesen = false;             // a block came back (else text::KeineGueltigenDaten)
    bool versionAbweichend = false;   // its version digit differs (meldungVersionAbweichend)
    int version = -1;
    TADDaten geraet{};                // what the unit sent back
    QList<VergleichsZeile> zeilen;    // pruefungsZeilen
};

// The check's result in words: that the unit holds what was sent, or that
// it differs, with a line "field: PC value, unit value" per difference
// (codes masked).
QString pruefungsMeldung(const QList<VergleichsZeile> &zeilen);

// Right after a successful programming, on the same open link: the unit
// is asked for its data ("S") and they are compared with what was sent.
// The personal code that opened the programming covers this read-back.
Pruefergebnis geraetPruefen(Verbindung &v, const TADDaten &gesendet, int stufe, const Vokabular &w);

} // namespace tad
