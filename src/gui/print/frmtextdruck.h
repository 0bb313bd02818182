#pragma once
// frmTextDruck: the window shown while the text report is printed; its
// Cancel stops the job before anything reaches the printer.

#include <QWidget>

class QLabel;
class QPushButton;

namespace tad::ui {

class frmTextDruck : public QWidget {
    Q_OBJECT
public:
    explicit frmTextDruck(QWidget *parent = nullptr);

    bool abgebrochen() const { return m_abgebrochen; }

    QLabel *Label1;
    QPushButton *cmdCancel;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abbrechen();
    bool m_abgebrochen = false;
};

} // namespace tad::ui
