#pragma once
// tadtool remote: programs a distant unit over the telephone line with a
// settings file, the unit on the serial cable passing the keys on.

#include <QStringList>
#include <QTextStream>

namespace tadtool {

// args: FILE.dat, the port options (anschluss.h) and --yes. Shows what to
// do by hand, then asks whether the distant unit has accepted the code
// (--yes: it has, for scripts). Exit 0 only when every key went out; Ctrl+C
// ends the call with "E" first.
int fernProgrammieren(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tadtool
