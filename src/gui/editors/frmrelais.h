#pragma once
// frmRelais: each relay serves the alarm system or remote switching;
// relay 2 for the alarm system may also switch while disarmed (walk test).

#include "editorfenster.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;

namespace tad::ui {

class frmRelais : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;
    frmRelais();

    QGroupBox *Frame4 = nullptr, *Frame5 = nullptr;
    QButtonGroup *optRelais1 = nullptr, *optRelais2 = nullptr;
    QCheckBox *chkRelais2 = nullptr;
    QPlainTextEdit *Text3 = nullptr;

private:
    void schreiben(TADDaten &d) const override;

    TADDaten m_geladen;   // what was stored, for values no control can show
};

} // namespace tad::ui
