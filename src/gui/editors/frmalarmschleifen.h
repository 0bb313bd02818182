#pragma once
// frmAlarmschleifen: mode and trigger kind of the three alarm loops.

#include "editorbehelf.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace tad::ui {

class frmAlarmschleifen : public EditorBehelf {
    Q_OBJECT
public:
    static constexpr int kModi = 6;

    // Asks the unit for its level first, and corrects the record's loop
    // modes for it (also when the dialog is then cancelled).
    frmAlarmschleifen();

    QGroupBox *frmAlarmSchleife[3] = {};
    // optSchleife1..3 and optAusloeseArt1..3, loop N at index N - 1.
    QRadioButton *optSchleife[3][kModi] = {};
    QRadioButton *optAusloeseArt[3][2] = {};

protected:
    bool uebernehmen() override;

private:
    QButtonGroup *m_modus[3] = {};
    QButtonGroup *m_ausloesung[3] = {};
};

} // namespace tad::ui
