#pragma once
// A file name as the system passes it (a command line's bytes) as text.
// Names are UTF-8; Qt's own decoding (QFile::decodeName, the application's
// arguments) drops a byte-order mark at the start, and the text then names
// another file. Here the mark stays the character it is.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tad {

// The text of a name; bytes that are no UTF-8 become replacement
// characters (the load then says the name is no UTF-8).
QString dateinameText(const QByteArray &roh);

// The text of a name, or nothing when it is no UTF-8: Qt's file functions
// would take the text for other bytes.
std::optional<QString> dateinameLesen(const QByteArray &roh);

} // namespace tad
