#pragma once
// The key sequence: all settings of a record as keypad code groups, the
// language in which a unit is programmed locally and over the phone line.

#include "core/model/taddaten.h"

#include <QString>
#include <QStringList>

namespace tad {

// Every group begins with one blank, for reading; senders remove them.
// A main-text position that is neither 255 nor a word number of haupt is
// left out like an empty position (it names no word that could be sent).
// A stored text gives only the keys its group allows: the phone numbers and
// the message their digits and "*", a code key a digit or "*" (anything else
// counts as blocked); a new personal code that is not four digits is not
// sent at all.
QString tastenfolge(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife);

// Over Daten, gFirmware, gWortHaupt and gWortSchleife.
QString Tastenfolge();

// The personal code a unit holds once it took the sequence of d: the new
// code when the sequence carries it, otherwise bisher (the code it had).
QString codeNachProgrammierung(const TADDaten &d, const QString &bisher);

// The keys of a stored text that a group may carry: its digits and "*".
QString nurTasten(const QString &text);

// Trims text of blanks at both ends, then removes every zeichen from it.
QString ZeichenEntfernen(const QString &text, QChar zeichen);

// The sequence as the overview shows it: the four characters of the new
// personal code replaced by asterisks.
QString tastenfolgeMaskiert(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife);

// Position and length of the new code's characters in a sequence (after the
// " 7#" group mark); -1 when the group is not found.
int codeGruppePosition(const QString &folge);

} // namespace tad
