#pragma once
// What the user does by hand before a remote programming: connect the local
// unit and a telephone to the line, call the distant unit and unlock it with
// its personal code. OK starts the transfer, Cancel ends the procedure.

#include <QDialog>

class QPlainTextEdit;

namespace tad::ui {

class frmFernIntro : public QDialog {
    Q_OBJECT
public:
    explicit frmFernIntro(QWidget *eltern = nullptr);

    QPlainTextEdit *txtPin() const { return m_txtPin; }

private:
    QPlainTextEdit *m_txtPin;
};

} // namespace tad::ui
