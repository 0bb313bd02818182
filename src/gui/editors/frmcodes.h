#pragma once
// frmCodes: activation and acknowledge keys, the current and the new
// personal code.

#include "editorfenster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tad::ui {

class frmCodes : public EditorFenster {
    Q_OBJECT
public:
    static constexpr bool kFirmwareAbfrage = false;

    frmCodes();

    QGroupBox *Frame8 = nullptr, *Frame9 = nullptr, *Frame10 = nullptr;
    QComboBox *cboAktivierungsCode = nullptr, *cboBestaetigungsCode = nullptr;
    QPlainTextEdit *Text6 = nullptr, *Text5 = nullptr, *Text7 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    // The new code a second time, asked while it differs from the stored one.
    QLineEdit *txtPinAlt = nullptr, *txtPIN = nullptr, *txtPINWiederholung = nullptr;
    // Shows the codes in clear while ticked; unticked at every opening.
    QCheckBox *chkCodesZeigen = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void wiederholungAnpassen();
    bool pruefen() override;
    void schreiben(TADDaten &d) const override;
    QList<const Feld *> geschrieben() const override;
};

} // namespace tad::ui
