#pragma once
// "-" in place of a file: standard input where a command reads one,
// standard output where it writes one. Standard input is read once into a
// temporary file that the readers then read as any other file (with their
// checks and size limits); what a command writes to "-" goes to a
// temporary file that is passed on to standard output when it is done.

#include <QIODevice>
#include <QString>

namespace tadtool {

// The file to read for pfad: pfad itself, or the copy of standard input.
QString lesePfad(const QString &pfad);
// The file to write for pfad: pfad itself, or the one for standard output.
QString schreibPfad(const QString &pfad);
// Passes what was written for "-" on to out (nothing when nothing was);
// false when it could not be read back.
bool ausgabeWeitergeben(QIODevice &out);

} // namespace tadtool
