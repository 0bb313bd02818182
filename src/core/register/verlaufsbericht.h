#pragma once
// An installation's history on paper (and as PDF): the title with the
// date, the customer's block, the file, then every entry of the history,
// newest first, with its message, its backup and what changed. Codes are
// masked as everywhere.

#include "verlauf.h"
#include "core/report/bericht.h"

namespace tad {

QList<BerichtZeile> verlaufsBericht(const Verlauf &v, const QDateTime &jetzt);

// The name of the print job and of the PDF offered: "Verlauf <customer>".
QString verlaufsTitel(const Verlauf &v);

} // namespace tad
