#pragma once
// frmTelefonanschluß: dialling method, line type, answering incoming calls
// after a number of rings and, from the level that has it, endless
// repetition of the number block with the dial pause.

#include "editorfenster.h"
#include "feldsteuerelemente.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace tad::ui {

class Wertepaar;

class frmTelefonanschluss : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = true;
    frmTelefonanschluss();

    QGroupBox *fraWaehlverfahren = nullptr, *fraWaehlart = nullptr, *frmRufannahme = nullptr, *fraRepeat = nullptr;
    Optionsfeld *optWaehlverfahren = nullptr, *optWaehlart = nullptr, *optRufannahme = nullptr;
    Auswahlfeld *cboRufanzahl = nullptr;
    Schalterfeld *chkRepeat = nullptr;
    QLabel *lblWait = nullptr;
    Wertepaar *Wait = nullptr;
    QPlainTextEdit *txtRepeat = nullptr;

private:
    bool pruefen() override;
    void rufanzahlGewaehlt(int k);
    void wiederholungUmschalten();
    void warnungZeigen();
};

} // namespace tad::ui
