#pragma once
// "tad-remote --pruefen": whether an installed program finds what it needs
// at run time (help pages, pictures through the SVG plugin, Qt's German
// texts) and where it keeps its settings, for an installer and the test of
// the installation.

#include <QTextStream>

namespace tad::ui {

// One line per item on out; 0 when everything was found, 1 otherwise.
int installationPruefen(QTextStream &out);

} // namespace tad::ui
