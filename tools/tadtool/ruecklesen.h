#pragma once
// tadtool read: reads the settings back from the unit on the serial cable
// into a settings file, through the program's own link code.

#include <QStringList>
#include <QTextStream>

namespace tadtool {

// args: OUT.dat, the port options (anschluss.h) and --base FILE.dat (the
// record whose customer data and fields the unit does not send are kept;
// a fresh record without it). OUT.dat is written, safely as Save does,
// only when the typed personal code is the unit's.
int ruecklesen(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tadtool
