#pragma once
// The invariants every record the program holds must keep, checked the way
// a unit would see them: its keys read to the end by a unit of the level,
// with the same settings, and its data block decoding again.

#include "fuzzhilfe.h"

#include "core/link/datenblock.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"
#include "core/tasten/tastenleser.h"

namespace fuzz {

inline tad::Vokabular vokabular(int stufe) { return tad::vokabularFuer(stufe, tad::Stringtabelle::eingebaut(), 0); }

// A unit of level stufe with the vocabularies v, holding other settings,
// takes the record's keys and then gives the same keys back.
inline void tastenAngenommen(const tad::TADDaten &d, int stufe, const tad::Vokabular &v)
{
    const QString folge = tad::tastenfolge(d, stufe, v.haupt, v.schleife);
    tad::TADDaten einheit = tad::standardDaten(v.nh(), v.ns(), QStringLiteral("x"), QStringLiteral("0000"));
    const tad::LeseErgebnis e =
        tad::tastenfolgeLesen((folge + QStringLiteral(" 0")).toLatin1(), stufe, einheit, v.haupt, v.schleife);
    if (e.status != tad::LeseStatus::Fertig)
        std::fprintf(stderr, "level %d refuses: %s\n", stufe, qPrintable(folge));
    TAD_PRUEFEN(e.status == tad::LeseStatus::Fertig);
    TAD_PRUEFEN(tad::tastenfolge(einheit, stufe, v.haupt, v.schleife) == folge);
}

// The block a unit of level stufe with the vocabularies v sends for the
// record decodes.
inline void blockLesbar(const tad::TADDaten &d, int stufe, const tad::Vokabular &v)
{
    const tad::BlockErgebnis b =
        tad::datenAuswerten(tad::datenblockErzeugen(d, stufe, v.haupt), d, stufe, v.nh(), v.ns());
    TAD_PRUEFEN(b.status == tad::BlockStatus::Ok);
    TAD_PRUEFEN(!b.versionAbweichend);
}

} // namespace fuzz
