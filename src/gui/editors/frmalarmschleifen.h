#pragma once
// frmAlarmschleifen: mode and trigger kind of the three alarm loops.

#include "editorfenster.h"
#include "feldsteuerelemente.h"

class QGroupBox;

namespace tad::ui {

class frmAlarmschleifen : public EditorFenster {
    Q_OBJECT
public:
    // A unit of another level changes gFirmware first, and the owner limits
    // the loop modes to what that level knows: that correction stays, also
    // when the dialog is cancelled.
    static constexpr bool kFirmwareAbfrage = true;
    static constexpr int kModi = 6;

    frmAlarmschleifen();

    // frmAlarmSchleife(0..2); optSchleife1..3 and optAusloeseArt1..3 are
    // the button groups of loop N at index N - 1 (ids = option indices).
    QGroupBox *frmAlarmSchleife[3] = {};
    Optionsfeld *optSchleife[3] = {};
    Optionsfeld *optAusloeseArt[3] = {};
};

} // namespace tad::ui
