#pragma once
// The row at the bottom right of a dialog: "&Fertig" (cmdOk, the default
// button), "&Abbruch" (cmdCancel) and "&Hilfe" (cmdHelp, opening the help
// topic, as F1 anywhere in the dialog does). The dialog connects OK and
// Cancel itself.

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace tad::ui {

struct Knopfleiste {
    QPushButton *cmdOk, *cmdCancel, *cmdHelp;
    QHBoxLayout *zeile;   // to be added to the dialog's layout
};

Knopfleiste knopfleiste(QWidget *dialog, int hilfeThema);

} // namespace tad::ui
