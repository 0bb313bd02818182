#pragma once
// The key groups of the key sequence, one row per group (or per array whose
// elements each give a group), in the order the sequence sends them. The
// writer (tastenfolge.cpp) and the reader (tastenleser.cpp) both loop over
// these rows: a group is written and read from its head and its encoding.
// A group is sent, and understood by a unit, from the level at which the
// unit has the row's field (stufeHat; the field table says which level).

#include "core/model/feldtabelle.h"

#include <QByteArray>
#include <QList>
#include <span>

namespace tad {

// How the value of a group follows its head.
enum class Tastenart : quint8 {
    Auswahl,     // one key per value after the head (Tastengruppe::tasten); other values send nothing
    Schalter,    // the same with two keys: 0 the first, any other value the second
    DreiZiffern, // the value in three digits and "#" (a unit reads one to three digits, 0..255)
    Modus,       // the value's digit, then the element's digit (the loop modes: "2", mode, loop);
                 // a unit takes modes up to the highest of its level
    Wort,        // a loop-text word in two digits and "#"; none ("kein Text" and beyond) sends "#" alone
    Tasten,      // the keys of a text (digits and "*") and "#"; a unit takes at most the field's width
    Taste,       // one key (a digit or "*") and "#"; "#" alone for none (blocked)
    // Named cases of one group each:
    Rufannahme, // the ring count ("0" for ten) and "#", "#" alone when the unit does not answer
    Haupttext,  // the words in two digits each ("*" for the placeholder word) and "#"
    Code,       // the four digits of the new personal code and "#"; left out when it is no such code
};

struct Tastengruppe {
    const Feld &feld;
    const char *kopf; // the keys that begin the group ("65#"); "?" = the element's digit
    Tastenart art;
    const char *tasten = "";     // Auswahl, Schalter: the key after the head for value 0, 1, ...
    int element = kJedesElement; // or the one element the group is for; every
                                 // element has its digit at "?" of the head
};

// All groups in the order of the sequence.
std::span<const Tastengruppe> tastengruppen();

// The elements a row gives a group for, in order (the main text: one group,
// its first element).
QList<int> gruppenElemente(const Tastengruppe &g);

// The head of the row's group for an element ("?" replaced by its digit).
QByteArray gruppenKopf(const Tastengruppe &g, int element);

} // namespace tad
