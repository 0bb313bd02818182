#pragma once
// The activation and acknowledge keys as the codes dialog offers them.

#include <QString>
#include <QStringList>

namespace tad {

// The twelve entries of both key lists: "1".."9", "0", "*" and the blocked
// entry (text::CodesGesperrt, "g= gesperrt"). An entry stands for its first character.
QStringList codeTastenEintraege();

// The entry that stands for the stored key (exact comparison with each
// entry's first character); 0, the key "1", when none does.
int codeTastenIndex(const QStringList &eintraege, const QString &gespeichert);

} // namespace tad
