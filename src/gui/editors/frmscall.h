#pragma once
// frmScall: the numeric message for pagers and control centres, and the
// arm/disarm report by telephone.

#include "editorbehelf.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace tad::ui {

class frmScall : public EditorBehelf {
    Q_OBJECT
public:
    frmScall();

    QGroupBox *Frame7 = nullptr, *Frame1 = nullptr;
    QLineEdit *txtScall = nullptr, *lblScall = nullptr;
    QPlainTextEdit *Text4 = nullptr;
    QCheckBox *chkScharf = nullptr;

protected:
    bool uebernehmen() override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

} // namespace tad::ui
