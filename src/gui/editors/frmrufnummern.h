#pragma once
// frmRufnummern: the ten numbers the unit dials, their control-centre marks
// and how the numbers are shared among the three loops.

#include "editorfenster.h"
#include "feldsteuerelemente.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tad::ui {

class frmRufnummern : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;
    static constexpr int kNummern = 10;
    frmRufnummern();

    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr;
    QLabel *lblNummer[kNummern] = {};
    QLineEdit *txtNummer[kNummern] = {};
    QCheckBox *chkLST[kNummern] = {};
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    Optionsfeld *optZuordnung = nullptr;
    QLabel *lblText[3] = {};
    QFrame *Shape1[4] = {};
    QLabel *Label1[4] = {};

private:
    void schreiben(TADDaten &d) const override;
    QList<const Feld *> geschrieben() const override;
    void nummerGeaendert(int i);
    void markeGeklickt(int i);
    void faerben();
};

} // namespace tad::ui
