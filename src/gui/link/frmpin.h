#pragma once
// frmPin: the entry of the unit's personal code before a transfer. The
// typed code stays in this dialog and goes to the one exchange that asked
// for it; it is shown as asterisks only.

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tad::ui {

class frmPin : public QDialog {
    Q_OBJECT
public:
    explicit frmPin(QWidget *eltern = nullptr);

    // Shows the dialog modally over the main window: the four characters
    // on OK, nothing on Cancel.
    static std::optional<QString> abfragen();

    QString code() const;

    QLabel *Label1;
    QLineEdit *txtPin;
    QPushButton *cmdOk, *cmdCancel;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void cmdOk_Click();
};

// The message of a code that is not four characters long (CodePruefen):
// beep, the box, focus back into feld. False then.
bool codeMelden(QLineEdit *feld);

} // namespace tad::ui
