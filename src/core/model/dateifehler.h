#pragma once
// The reason a file operation failed, as the messages show it: in German
// for the usual causes, otherwise the system's own text.

#include <QString>

namespace tad {

// pfad: the file concerned; fehlerNummer: errno of the failed call (0 when
// unknown); systemText: the text the file layer gave.
QString dateiFehlerText(const QString &pfad, int fehlerNummer, const QString &systemText);

} // namespace tad
