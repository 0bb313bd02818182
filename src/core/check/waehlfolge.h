#pragma once
// How the unit uses its numbers and texts on an alarm, as its editors and
// help describe it: the order in which each loop dials, who a number
// reaches and what a person hears. The check of the settings and the
// description of an alarm are built on it.

#include "core/model/taddaten.h"
#include "core/model/vokabular.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tad {

// Who answers a number: a person hears the spoken text; a control centre
// (the number ends with "*") and a pager (its digits start with "0168",
// Cityruf, or "01681", Scall) receive the numeric message instead.
enum class Empfaenger { Person, Leitstelle, Cityruf, Scall };

// The keys of number n as the unit gets them (blanks are not sent).
QString nummerTasten(const TADDaten &d, int n);
bool nummerLeer(const TADDaten &d, int n);
Empfaenger empfaenger(const QString &tasten);

// A loop that reports when it is triggered (every mode but 0).
bool schleifeMeldet(const TADDaten &d, int schleife);

// Every number in the order loop 1..3 dials them: 1..9 then 0 for all
// loops, or 1, 2, 3 and 0 / 4, 5, 6 and 0 / 7, 8, 9 and 0 when each loop
// has its own numbers.
QList<int> reihenfolge(const TADDaten &d, int schleife);
// The part of that order the unit dials: up to the first empty number.
QList<int> gewaehlt(const TADDaten &d, int schleife);
// The first empty number of the loop's order, -1 when there is none.
int ersteLeere(const TADDaten &d, int schleife);

// The words a person hears on an alarm of the loop: the main text up to its
// first gap, the loop's word in place of each "*" ("kein Text" says
// nothing); word numbers that name no word say nothing either.
QStringList gesprochen(const TADDaten &d, const Vokabular &v, int schleife);

// What to listen to: the words a person hears on an alarm of the loop;
// without a loop, those of each loop whose words differ from the loops
// before it, in loop order, with the vocabulary's "Pause" between them.
QStringList anhoerWorte(const TADDaten &d, const Vokabular &v, std::optional<int> schleife);

// The numeric message as a pager or control centre receives it on an alarm
// of the loop: its keys, each "*" replaced by the loop's number.
QString nachrichtFuer(const TADDaten &d, int schleife);

// "1", "1 und 2", "1, 2 und 3".
QString aufzaehlung(const QList<int> &nummern);

} // namespace tad
