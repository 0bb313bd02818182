#pragma once
// Writing a whole file safely: through a temporary file in the same folder
// that replaces the old file only once it is complete and on the disk, so a
// failure midway leaves the old file as it was.
//
// The temporary file is one of "NAME.tad-0" to "NAME.tad-7" beside the
// target NAME (one per save running at the same time), created for the
// user alone (0600) and locked while it is written; it takes the target's
// permissions just before it replaces it. A save killed midway leaves it
// behind: the next save of the same target removes such leftovers (these
// names, files of the user that no save holds locked), and nothing else.
// The names are fixed so that finding them costs no listing of a folder
// that may hold thousands of files.

#include <QByteArray>
#include <QString>

namespace tad {

// A new file gets the permissions the user's umask gives (an existing one
// keeps its own), or with NurBenutzer those of the user alone.
enum class Zugriff { WieUmask, NurBenutzer };

// False with the system's reason in systemFehler; the old file is then untouched.
// A link is followed: the file it leads to is replaced, the link stays.
bool bytesSicherSchreiben(const QString &pfad, const QByteArray &bytes, QString *systemFehler,
                          Zugriff zugriff = Zugriff::WieUmask);

} // namespace tad
