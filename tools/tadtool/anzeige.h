#pragma once
// Text from outside (file names, customer fields) as tadtool writes it:
// control characters escaped, so a name with a line feed cannot forge a
// line of output and an escape sequence cannot drive the terminal.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tadtool {

// "\n", "\r", "\t" and "\xNN" for every other control character; the rest
// unchanged.
QString steuerzeichenMaskiert(const QString &text);
// The same for each line, so the lines stay lines.
QStringList steuerzeichenMaskiert(QStringList zeilen);

// A name as the system passed it: what is UTF-8 as text, every other byte
// as "\xNN", control characters escaped as above.
QString rohnameAnzeige(const QByteArray &name);

// The name as Qt's file functions take it, or nothing when they would
// take another one (bytes that are no UTF-8 do not survive the round trip).
std::optional<QString> dateinameLesen(const QByteArray &name);

} // namespace tadtool
