#pragma once
// frmKundenDaten: the twelve customer fields at the start of the record.
// Any text is taken; blanks at both ends are removed.

#include "editorfenster.h"

class QLabel;
class QLineEdit;

namespace tad::ui {

class frmKundenDaten : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;
    static constexpr int kFelder = 12;

    frmKundenDaten();

    QLineEdit *txtkunden[kFelder] = {};
    QLabel *Label1[kFelder] = {};

private:
    void schreiben(TADDaten &d) const override;
    QList<const Feld *> geschrieben() const override;
};

} // namespace tad::ui
