#pragma once
// The two word vocabularies of the spoken texts, chosen by firmware level.

#include "stringtabelle.h"
#include "taddaten.h"

#include <QStringList>

namespace tad {

struct Vokabular {
    QStringList haupt;     // word number k = element k - 1
    QStringList schleife;
    int nh() const { return int(haupt.size()); }
    int ns() const { return int(schleife.size()); }
};

// The runs of a level's words (one for 0..3, one above); the first entry of
// each is the count of the words that follow it.
Textlauf hauptLauf(int firmware);
Textlauf schleifenLauf(int firmware);

// The vocabularies of a level, read from a table at a language offset.
Vokabular vokabularFuer(int firmware, const Stringtabelle &tabelle, int sprache);

// Brings text fields and loop modes into line when the vocabularies change
// from alt to neu for a level: the last word of each vocabulary ("*" of the
// main text, "kein Text" of the loop texts) stays the last word; word
// numbers above the highest one (and below 200) become the highest one;
// loop modes are limited to 0..3 below level 5 and to 0..5 from level 5.
void datenAngleichen(TADDaten &d, const Vokabular &alt, const Vokabular &neu, int firmware);

// First word number whose word equals wort, 0 if there is none.
int wortNummer(const QStringList &woerter, const QString &wort);

// A blank and the word for every main-text position that names a word of
// haupt; empty positions (255) and numbers without a word are left out. The
// overview shows it, the report prints it.
QString hauptTextWorte(const TADDaten &d, const QStringList &haupt);

} // namespace tad
