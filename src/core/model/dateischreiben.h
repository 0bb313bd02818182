#pragma once
// Writing a whole file safely: through a temporary file in the same folder
// that replaces the old file only once it is complete, so a failure midway
// leaves the old file as it was.

#include <QByteArray>
#include <QString>

namespace tad {

// A new file gets the permissions the user's umask gives (an existing one
// keeps its own), or with NurBenutzer those of the user alone, from its
// creation on.
enum class Zugriff { WieUmask, NurBenutzer };

// False with the system's reason in systemFehler; the old file is then untouched.
bool bytesSicherSchreiben(const QString &pfad, const QByteArray &bytes, QString *systemFehler,
                          Zugriff zugriff = Zugriff::WieUmask);

} // namespace tad
