#pragma once
// The one overview window, for those who read what it shows (the report
// takes the main text from it). It refreshes itself from the program
// state's change signal.

namespace tad::ui {

class frmAusgabe;

void uebersichtSetzen(frmAusgabe *f);   // nullptr when it closes
frmAusgabe *uebersicht();

} // namespace tad::ui
