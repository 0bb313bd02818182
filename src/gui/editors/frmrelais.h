#pragma once
// frmRelais: each relay serves the alarm system or remote switching;
// relay 2 for the alarm system may also switch while disarmed (walk test).

#include "editorfenster.h"
#include "feldsteuerelemente.h"

class QGroupBox;
class QPlainTextEdit;

namespace tad::ui {

class frmRelais : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;
    frmRelais();

    QGroupBox *Frame4 = nullptr, *Frame5 = nullptr;
    Optionsfeld *optRelais1 = nullptr, *optRelais2 = nullptr;
    QCheckBox *chkRelais2 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
};

} // namespace tad::ui
