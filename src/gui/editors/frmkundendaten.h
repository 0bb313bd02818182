#pragma once
// frmKundenDaten: the twelve customer fields at the start of the record.
// Shown like the editors: over the whole client area, main window locked
// while it is open.

#include <QWidget>

class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;

namespace tad::ui {

class frmKundenDaten : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFelder = 12;

    explicit frmKundenDaten(QWidget *parent = nullptr);
    ~frmKundenDaten() override;

    // Opens the dialog in the main window's area (a window of its own
    // without a main window); an open one is brought to the front.
    static frmKundenDaten *zeigen();

    QLineEdit *txtkunden[kFelder] = {};
    QLabel *Label1[kFelder] = {};
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    // Enter confirms and Esc cancels, from any field, as in every editor.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void speichern();
    void schliessen();
};

} // namespace tad::ui
