#pragma once
// The texts the overview shows for the record: pure functions of the record
// and the vocabularies, so the tests see the same texts.

#include "core/model/taddaten.h"

#include <QString>
#include <QStringList>

namespace tad {

// 'Text 1: "word"' for the three loops, each line ended by a line break. A
// word number without a word shows as an empty word.
QString schleifenTexteZeilen(const TADDaten &d, const QStringList &schleife);

// "Telefonnummern:", then numbers 1 to 9 and 0 last; with Nummernzuordnung
// an empty line closes each loop's group of three.
QString rufnummernZeilen(const TADDaten &d);

// Heading, line break, "[" code or "gesperrt" "]".
QString codeZeilen(int ueberschrift, const FixText<1> &code);

// True when a number goes to a pager or a control centre: some number ends
// with "*", or a pager prefix follows a blank or a pause "*".
bool funkrufNummerVorhanden(const TADDaten &d);

// Rings before answering as shown: " 8 x".
QString rufannahmeText(const TADDaten &d);

} // namespace tad
