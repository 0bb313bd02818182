#pragma once
// Two records side by side, element by element, as people read them: the
// compare window, tadtool diff --lesbar and the check after programming.

#include "feldanzeige.h"

#include <QList>
#include <QString>

#include <optional>

namespace tad {

struct VergleichsZeile {
    FeldElement element;
    QString feld;     // label (feldBezeichnung)
    QString links;    // values as shown (feldAnzeige)
    QString rechts;
    bool gleich = true;
};

// One row per element of the record; with stufe only the elements a unit
// of that level carries. Each side's word numbers count in its own
// vocabulary. Rows differ when the stored bytes or the shown values differ
// (a masked code differs by its bytes alone).
QList<VergleichsZeile> vergleichen(const TADDaten &a, const Vokabular &va, const TADDaten &b,
                                   const Vokabular &vb, std::optional<int> stufe = {});

bool gleich(const QList<VergleichsZeile> &zeilen);

// The rows as an aligned text table with a header line, one row a line;
// with nurUnterschiede only the differing rows.
QString vergleichAlsText(const QList<VergleichsZeile> &zeilen, const QString &kopfLinks,
                         const QString &kopfRechts, bool nurUnterschiede);

} // namespace tad
