#pragma once
// The register on the command line: the installations of folders (with the
// same reading, cache and search as the window), and one installation's
// history.

#include "dateikommandos.h"

namespace tadtool {

// anlagen [ORDNER ...] [--suche TEXT] [--json] [--ini DATEI]: without a
// folder, those of the program's register setting.
int anlagen(const Lauf &l);
// verlauf DATEI [--json]
int verlauf(const Lauf &l);

} // namespace tadtool
