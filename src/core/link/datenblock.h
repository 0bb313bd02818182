#pragma once
// The settings block a unit sends after "S": data, a length character, the
// version digit and "EOF". Decoding and its inverse.

#include "core/link/blockplaetze.h"
#include "core/model/stringtabelle.h"
#include "core/model/taddaten.h"

#include <QByteArray>
#include <QString>

namespace tad {

// Digits of a text field: "1".."9" kept, ":" -> "0", ";" -> "*"; the first
// other character ends the value.
QString ZiffernWandeln(const QByteArray &text);
bool BitGesetzt(int wert, int bit);

// Position of the "EOF" that ends the block of a unit of this level: the
// first one with the level's data length two characters before it and a
// digit between. The block has no escaping, so settings whose characters
// spell "EOF" (main-text words 21, 31, 22 in a row) do not end it. -1 when
// there is none (yet). ab: where to start looking.
int blockEnde(const QByteArray &puffer, int firmware, int ab = 0);
// Where the data of the block whose "EOF" stands at ende begin (before
// them the length character and the version digit); below 0 when the
// buffer does not hold them all.
int blockAnfang(int ende, int firmware);

// Where the four characters of the personal code stand in a buffer:
// position 222 of the first block that ends from ab on once its end has
// arrived, 222 from ab before.
int codeAnfang(const QByteArray &puffer, int firmware, int ab = 0);

enum class BlockStatus {
    Ok,
    KeinEOF,          // no "EOF": text::KeineGueltigenDaten, record unusable
    Ungueltig,        // a byte no field can hold, or data missing: same message
};

struct BlockErgebnis {
    BlockStatus status = BlockStatus::KeinEOF;
    TADDaten daten{};          // the decoded copy (the base when not Ok)
    int version = -1;          // the digit before "EOF"
    bool versionAbweichend = false; // differs from the level used: meldungVersionAbweichend
};

// Decodes a received buffer into a copy of basis, for a unit of level
// firmware (the level decides the layout), up to the block's end
// (blockEnde; a buffer with an "EOF" but no such end is Ungueltig). nh/ns are the highest word
// numbers of the vocabularies of that level.
//
// A byte field read as (code - 48) that comes out negative (a character
// below "0": trigger delays, times, dial pause, loop texts) cannot be held
// by the record; such a block is rejected as Ungueltig rather than wrapped
// into a wrong value. So is a block whose data start before the buffer,
// and one with a byte its place can never hold: anything but a digit
// character or the filler "<" in the message, a number, the code or a key,
// a ring count above the highest, a loop mode, pulse length or reserve
// that is no digit (or a mode above the highest). The block carries no
// checksum; a byte damaged on the line is caught so where it can be.
BlockErgebnis datenAuswerten(const QByteArray &puffer, const TADDaten &basis, int firmware, int nh, int ns);

// What a unit of this level sends after "S" for the record d: the data,
// the length character, the version digit and "EOF". Word numbers are
// taken as they are, main-text positions that name no word left out as the
// key sequence leaves them out; haupt tells which main-text word is the
// placeholder "*" (sent as 117, as units do).
QByteArray datenblockErzeugen(const TADDaten &d, int firmware, const QStringList &haupt);

// The messages of a failed block and of a differing version digit.
QString meldungKeineGueltigenDaten();            // text::KeineGueltigenDaten, one per line
// text::VersionenAbweichendService, which sends the user to Info for the
// service number; without one set, a text that sends to the dealer instead.
QString meldungVersionAbweichend(int firmware, int version,
                                 const QString &telefonZeile = LadeText(text::ServiceTelefonZeile));

} // namespace tad
