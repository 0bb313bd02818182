#pragma once
// Text from outside (file names, customer fields) as tadtool writes it:
// control characters escaped, so a name with a line feed cannot forge a
// line of output and an escape sequence cannot drive the terminal.

#include <QByteArray>
#include <QString>
#include <QStringList>


namespace tadtool {

// "\n", "\r", "\t" and "\xNN" for every other control character; the rest
// unchanged.
QString steuerzeichenMaskiert(const QString &text);
// The same for each line, so the lines stay lines.
QStringList steuerzeichenMaskiert(QStringList zeilen);

// A name as the system passed it: what is UTF-8 as text, every other byte
// as "\xNN", control characters escaped as above. (Whether a name can be
// used at all: dateinameLesen, core/model/dateiname.h.)
QString rohnameAnzeige(const QByteArray &name);

} // namespace tadtool
