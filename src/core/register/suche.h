#pragma once
// The register's search as you type: every word of the query somewhere in
// the row, in any order, whatever the case and the accents ("muller tolz"
// finds "Müller, Bad Tölz"; "mueller" too), a phone number with or without
// blanks ("0897654321" finds "089 7654321" and the other way round).

#include "anlage.h"

#include <QString>
#include <QStringList>

namespace tad {

// A text as the search compares it: lower case, accents and umlauts taken
// off ("ä", "ae" and "a" alike), "ß" as "ss".
QString suchform(const QString &text);

// What the search looks through in a row: every customer field, the phone
// numbers (also as digits only) and the file name, in search form; with
// each customer field's form, into the row.
void suchformenSetzen(Anlage &a);

// The words of a query in search form: split at blanks and punctuation.
QStringList suchwoerter(const QString &eingabe);

// Every word is in the text; no words match everything.
bool passt(const QString &suchtext, const QStringList &woerter);

} // namespace tad
