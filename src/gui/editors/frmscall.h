#pragma once
// frmScall: the numeric message for pagers and control centres, and the
// arm/disarm report by telephone.

#include "editorfenster.h"
#include "feldsteuerelemente.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace tad::ui {

class frmScall : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;

    frmScall();

    QGroupBox *Frame7 = nullptr, *Frame1 = nullptr;
    QLineEdit *txtScall = nullptr, *lblScall = nullptr;
    QPlainTextEdit *Text4 = nullptr;
    Schalterfeld *chkScharf = nullptr;

private:
    void schreiben(TADDaten &d) const override;
    QList<const Feld *> geschrieben() const override;
};

} // namespace tad::ui
