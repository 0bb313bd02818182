#pragma once
// The customer's block of a printout: its heading and one line "label:
// value" per customer field, bold labels. The commissioning record and an
// installation's history print it.

#include "bericht.h"

namespace tad {

// "Label: value", the label bold.
BerichtZeile berichtEintrag(const QString &bezeichnung, const QString &wert);

QList<BerichtZeile> kundenblock(const TADDaten &d, const Vokabular &v);

} // namespace tad
