#pragma once
// frmCodes: activation and acknowledge keys, the current and the new
// personal code.

#include "editorbehelf.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tad::ui {

class frmCodes : public EditorBehelf {
    Q_OBJECT
public:
    frmCodes();

    QGroupBox *Frame8 = nullptr, *Frame9 = nullptr, *Frame10 = nullptr;
    QComboBox *cboAktivierungsCode = nullptr, *cboBestaetigungsCode = nullptr;
    QPlainTextEdit *Text6 = nullptr, *Text5 = nullptr, *Text7 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *txtPinAlt = nullptr, *txtPIN = nullptr;

protected:
    bool uebernehmen() override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

} // namespace tad::ui
