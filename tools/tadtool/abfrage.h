#pragma once
// tadtool query: the firmware query through the program's own link code.

#include <QStringList>
#include <QTextStream>

namespace tadtool {

// args: --port DEVICE, or --com N with the "Ports" mapping of the program
// settings file (--ini PATH, default the program's own settings file, looked
// for as the program does, with tadtool taking the program's place).
// Prints the level; 1 with the message on err when none was obtained.
int abfrage(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tadtool
