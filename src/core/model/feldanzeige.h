#pragma once
// Every field as an installer knows it: the label of its editor control and
// its value in the words the editors use. Both come from the field table.

#include "feldtabelle.h"
#include "vokabular.h"

#include <QList>
#include <QString>

namespace tad {

// Every element of the record, in storage order.
QList<FeldElement> feldElemente();

// "Alarmdauer", "Rufnummer 3", "Alarmschleife 2".
QString feldBezeichnung(const FeldElement &e);

// The value of element e of d as its editor shows it: word numbers as words
// of v, "gesperrt" for the blocked key, times with their unit. A personal
// code is always masked.
QString feldAnzeige(const TADDaten &d, const FeldElement &e, const Vokabular &v);

} // namespace tad
