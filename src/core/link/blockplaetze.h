#pragma once
// The places of the settings block a unit sends after "S", one row per
// field (or per element where the elements do not follow each other), in
// the order of the block. The block writer and the decoder (datenblock.cpp)
// both loop over these rows. What differs between levels is named once,
// as the part of the layout a row belongs to (Blockteil) and the places the
// rows behind those parts move by (verschiebung).

#include "core/model/feldtabelle.h"

#include <QList>
#include <span>

namespace tad {

// How a field's value stands in its places. A "character" is the value
// plus 48 ("0" for 0); a flag character holds bits of its value.
enum class Blockart : quint8 {
    Ziffern,  // a text of digits: "1".."9", ":" for 0, ";" for "*", filled up with "<"
    Taste,    // one key as a digit character of Ziffern; none reads as "g" (blocked)
    Zeichen,  // the value as a character; one below "0" cannot be held, the block is refused
    Wort,     // a loop-text word as a character; beyond the vocabulary it reads as its highest word
    Ziffer,   // the last decimal digit of the value; anything but a digit refuses the block
    Modus,    // a loop mode as a digit; a digit above the highest mode refuses the block
    Bit,      // one bit of a flag character: set for 1
    Schalter, // one bit of a flag character: set for any value but 0
    Bitpaar,  // two bits of a flag character: a loop mode 0..3 (higher ones as 3)
    // Named cases:
    Waehlart,   // bits 0 and 1 of a flag character: 0 none, 1 both, 2 bit 1 alone
    Relais2,    // bit 4 of its flag character for 0, bit 7 of the next one for 2
    Rufannahme, // the ring count plus one as a character, 0 when the unit does not answer
    Code,       // four digit characters of the new personal code (read back as both codes)
    Haupttext,  // the words as characters one after the other (117 the placeholder), 0xFF ends
};

// The part of the layout a row belongs to.
enum class Blockteil : quint8 {
    Feld,            // carried when the unit has the field (stufeHat)
    ModusImFlag,     // up to level 4: the loop modes are bit pairs of the second flag character
    ModusAlsZiffern, // from level 5: the loop modes are three digits
    Impulsteil,      // where the unit has the pulse length of relay 2: it and two reserve places
};

struct Blockplatz {
    const Feld &feld;
    int platz; // place of the first element (of its flag character for bits)
    Blockart art;
    int plaetze = 1; // Ziffern: places of the text
    int bit = 0;     // bits: the first element's bit
    Blockteil teil = Blockteil::Feld;
    int element = kJedesElement; // or the one element the row is for
    bool verschoben = false; // behind the parts that come with a level: moves by verschiebung
};

// All places in the order of the block.
std::span<const Blockplatz> blockplaetze();

// Whether a block of this level holds the row's places (a reserve's place
// goes to a field of the level that stands there).
bool blockHat(const Blockplatz &p, int firmware);

// Places that the parts of this level add in front of the moved rows, from
// the rows: 0 for levels 0..4, 3 for 5 and 6 (the loop modes as digits), 6
// above (and the pulse part).
int verschiebung(int firmware);
// Number of data characters a unit of this level sends: up to the end of
// its last place (249 + verschiebung).
int datenLaenge(int firmware);
// The places one element of the row takes (bits: their flag character).
int platzAnzahl(const Blockplatz &p);

// The elements a row stands for, in order (the main text: one row of all
// its words, its first element).
QList<int> platzElemente(const Blockplatz &p);

// Where an element of the row stands in a block of this level.
int platzVon(const Blockplatz &p, int element, int firmware);
// Its bit in the flag character (Bit, Schalter, Bitpaar).
int bitVon(const Blockplatz &p, int element);

// The row of a field (its first one).
const Blockplatz &blockplatzVon(const Feld &f);

} // namespace tad
