#pragma once
// The commands of tadtool, each working on the core as the program does.

#include <QStringList>
#include <QTextStream>

namespace tadtool {

enum Ende { kErfolg = 0, kEingabeFehler = 1, kAufrufFehler = 2 };

// Runs one command line (without the program name); output goes to out and
// err, raw bytes of the block command to rawOut.
int ausfuehren(const QStringList &args, QTextStream &out, QTextStream &err, QIODevice &rawOut);

} // namespace tadtool
