#pragma once
// tadtool program: programs the unit on the serial cable with a settings
// file, through the program's own link code and with its rules.

#include <QStringList>
#include <QTextStream>

namespace tadtool {

// args: FILE.dat and the port options (anschluss.h). The unit's level must
// be the file's; the personal code is read as codeLesen() does. A
// progress line goes to err while the key string is sent. With --pruefung
// the unit is read back afterwards and compared with what was sent, as the
// send window's check does: its result goes to out, and only a unit that
// holds what was sent ends with 0.
int programmieren(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace tadtool
