#pragma once
// frmTelefonanschluß: dialling method, line type, answering incoming calls
// after a number of rings and, from the level that has it, endless
// repetition of the number block with the dial pause.

#include "editorfenster.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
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
    QButtonGroup *optWaehlverfahren = nullptr, *optWaehlart = nullptr, *optRufannahme = nullptr;
    QComboBox *cboRufanzahl = nullptr;
    QCheckBox *chkRepeat = nullptr;
    QLabel *lblWait = nullptr;
    Wertepaar *Wait = nullptr;
    QPlainTextEdit *txtRepeat = nullptr;

private:
    bool pruefen() override;
    void schreiben(TADDaten &d) const override;
    void rufanzahlGewaehlt(int k);
    void wiederholungUmschalten();
    void warnungZeigen();

    TADDaten m_geladen;   // what was stored, for values no control can show
};

} // namespace tad::ui
