/*
 * Derives the layout of the settings block for a level from one table of rows. blockHat picks the
 * rows the level carries, platzElemente lists a row's elements, and platzVon and bitVon place each
 * of them. verschiebung and datenLaenge are worked out from the same rows, so a new row changes
 * offsets and length without further code. No state is kept between calls. Moved rows depend on
 * the unmoved ones and not the other way round, which keeps the calls between these functions
 * finite.
 */
#include "core/link/blockplaetze.h"

#include <algorithm>
#include <limits>

namespace tad {

#define TAD_PLATZ(m) .feld = feldVon(&TADDaten::m)

std::span<const Blockplatz> blockplaetze()
{
    using enum Blockart;
    using enum Blockteil;
    // Static, because the returned span and the row blockplatzVon hands out point into it.
    // Rufnummer needs a row per element since element 0 stands behind element 9, at 200. Rows may
    // share place 220 or 221, as each adds only its own bits.
    static const Blockplatz kBlockplaetze[] = {
        {TAD_PLATZ(Nachricht), .platz = 0, .art = Ziffern, .plaetze = 20},
        {TAD_PLATZ(Rufnummer), .platz = 20, .art = Ziffern, .plaetze = 20, .element = 1},
        {TAD_PLATZ(Rufnummer), .platz = 40, .art = Ziffern, .plaetze = 20, .element = 2},
        {TAD_PLATZ(Rufnummer), .platz = 60, .art = Ziffern, .plaetze = 20, .element = 3},
        {TAD_PLATZ(Rufnummer), .platz = 80, .art = Ziffern, .plaetze = 20, .element = 4},
        {TAD_PLATZ(Rufnummer), .platz = 100, .art = Ziffern, .plaetze = 20, .element = 5},
        {TAD_PLATZ(Rufnummer), .platz = 120, .art = Ziffern, .plaetze = 20, .element = 6},
        {TAD_PLATZ(Rufnummer), .platz = 140, .art = Ziffern, .plaetze = 20, .element = 7},
        {TAD_PLATZ(Rufnummer), .platz = 160, .art = Ziffern, .plaetze = 20, .element = 8},
        {TAD_PLATZ(Rufnummer), .platz = 180, .art = Ziffern, .plaetze = 20, .element = 9},
        {TAD_PLATZ(Rufnummer), .platz = 200, .art = Ziffern, .plaetze = 20, .element = 0},
        // Flag character A.
        {TAD_PLATZ(Waehlart), .platz = 220, .art = Waehlart},
        {TAD_PLATZ(Waehlverfahren), .platz = 220, .art = Bit, .bit = 2},
        {TAD_PLATZ(Wahlwiederholung), .platz = 220, .art = Bit, .bit = 3},
        {TAD_PLATZ(Relais2), .platz = 220, .art = Relais2},
        {TAD_PLATZ(Scharf), .platz = 220, .art = Schalter, .bit = 5},
        {TAD_PLATZ(Nummernzuordnung), .platz = 220, .art = Schalter, .bit = 6},
        {TAD_PLATZ(ScharfMeldung), .platz = 220, .art = Bit, .bit = 7},
        // Flag character B (bit 7: relay 2, above).
        {TAD_PLATZ(Schleifenmodus), .platz = 221, .art = Bitpaar, .bit = 0, .teil = ModusImFlag},
        {TAD_PLATZ(Ausloesung), .platz = 221, .art = Bit, .bit = 0},
        {TAD_PLATZ(Relais1), .platz = 221, .art = Bit, .bit = 6},
        {TAD_PLATZ(CodeNeu), .platz = 222, .art = Code},
        {TAD_PLATZ(Rufannahme), .platz = 226, .art = Rufannahme},
        {TAD_PLATZ(Aktivierungscode), .platz = 227, .art = Taste},
        {TAD_PLATZ(Bestaetigungscode), .platz = 228, .art = Taste},
        {TAD_PLATZ(Ausloeseverz), .platz = 229, .art = Zeichen},
        {TAD_PLATZ(Waehlpause), .platz = 232, .art = Zeichen},
        {TAD_PLATZ(Alarmdauer), .platz = 233, .art = Zeichen},
        {TAD_PLATZ(Scharfschaltverz), .platz = 234, .art = Zeichen},
        {TAD_PLATZ(Netzausfallverz), .platz = 235, .art = Zeichen},
        {TAD_PLATZ(Schleifenmodus), .platz = 236, .art = Modus, .teil = ModusAlsZiffern},
        {TAD_PLATZ(ImpulsdauerR2), .platz = 239, .art = Ziffer, .teil = Impulsteil},
        {TAD_PLATZ(Reserve1), .platz = 240, .art = Ziffer, .teil = Impulsteil},
        {TAD_PLATZ(Reserve2), .platz = 241, .art = Ziffer, .teil = Impulsteil},
        {TAD_PLATZ(Haupttext), .platz = 236, .art = Haupttext, .verschoben = true},
        {TAD_PLATZ(Schleifentext), .platz = 246, .art = Wort, .verschoben = true},
    };
    return kBlockplaetze;
}

#undef TAD_PLATZ

namespace {
bool modusImFlag(int firmware)
{
    return firmware <= 4;
}
// The level of ImpulsdauerR2 in the field table decides for the whole part, so a change there also
// moves the main text and the loop texts.
bool mitImpulsteil(int firmware)
{
    return stufeHat(&TADDaten::ImpulsdauerR2, firmware);
}

bool teilHat(const Blockplatz &p, int firmware)
{
    // ModusImFlag and ModusAlsZiffern are exact opposites, so a level carries exactly one of the
    // two Schleifenmodus rows.
    switch (p.teil) {
    case Blockteil::Feld: return stufeHat(p.feld, firmware);
    case Blockteil::ModusImFlag: return modusImFlag(firmware);
    case Blockteil::ModusAlsZiffern: return !modusImFlag(firmware);
    case Blockteil::Impulsteil: return mitImpulsteil(firmware);
    }
    return false;
}
} // namespace

// Other rows are asked through teilHat, not blockHat, so the search for a field on a reserve's
// place cannot call itself. Rows are matched by their first place.
bool blockHat(const Blockplatz &p, int firmware)
{
    if (!teilHat(p, firmware))
        return false;
    // A reserve place (no unit has its field) is the unit's as long as no
    // field of its level stands there: the block holds 255 characters at
    // most, so a field a later level brings takes a reserve's place.
    if (p.feld.abStufe == kNurDatei)
        for (const Blockplatz &q : blockplaetze())
            if (&q != &p && q.feld.abStufe != kNurDatei && q.platz == p.platz && !q.verschoben && teilHat(q, firmware))
                return false;
    return true;
}

int platzAnzahl(const Blockplatz &p)
{
    switch (p.art) {
    case Blockart::Ziffern: return p.plaetze;
    case Blockart::Code: return 4;
    case Blockart::Haupttext: return 10;
    // Relais2 counts one place although it also uses the next flag character: 221 has rows of its
    // own and lies in front of the moved rows, so neither sum misses it.
    default: return 1;
    }
}

int verschiebung(int firmware)
{
    // The places that the parts of a level hold where a block without them
    // has its moved rows.
    int erster = std::numeric_limits<int>::max();
    for (const Blockplatz &p : blockplaetze())
        if (p.verschoben)
            erster = std::min(erster, p.platz);
    // For level 5, erster is 236 and the mode digits at 236 to 238 give 3; with the pulse part,
    // 239 to 241 make it 6. Moved rows must be skipped here, as platzVon would call this function
    // again for them.
    int mehr = 0;
    for (const Blockplatz &p : blockplaetze())
        if (!p.verschoben && blockHat(p, firmware))
            for (int element : platzElemente(p))
                if (platzVon(p, element, firmware) >= erster)
                    mehr += platzAnzahl(p);
    return mehr;
}

int datenLaenge(int firmware)
{
    // The result must not exceed 255, because datenblockErzeugen sends it as one character.
    int ende = 0;
    for (const Blockplatz &p : blockplaetze())
        if (blockHat(p, firmware))
            for (int element : platzElemente(p))
                ende = std::max(ende, platzVon(p, element, firmware) + platzAnzahl(p));
    return ende;
}

QList<int> platzElemente(const Blockplatz &p)
{
    return zeilenElemente(p.feld, p.element, p.art == Blockart::Haupttext);
}

int platzVon(const Blockplatz &p, int element, int firmware)
{
    const bool bits = p.art == Blockart::Bit || p.art == Blockart::Schalter || p.art == Blockart::Bitpaar;
    // Elements that follow each other are one place apart, so a row for all elements suits only
    // kinds with one character each. The third loop text at level 5 stands at 246 + 2 + 3 = 251.
    const int folgend = p.element != kJedesElement || bits ? 0 : element - p.feld.basis;
    return p.platz + folgend + (p.verschoben ? verschiebung(firmware) : 0);
}

int bitVon(const Blockplatz &p, int element)
{
    // The third loop mode starts at bit 0 + 2 * 2 = 4 and takes bits 4 and 5.
    const int breite = p.art == Blockart::Bitpaar ? 2 : 1;
    return p.bit + breite * (p.element != kJedesElement ? 0 : element - p.feld.basis);
}

const Blockplatz &blockplatzVon(const Feld &f)
{
    // Compared by address, so f must be the field table's own entry, not a copy. A field without a
    // row, such as CodeAlt, must not be passed: the end of the loop counts as unreachable.
    for (const Blockplatz &p : blockplaetze())
        if (&p.feld == &f)
            return p;
    Q_UNREACHABLE();
}

} // namespace tad
