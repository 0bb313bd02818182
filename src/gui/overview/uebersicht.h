#pragma once
// Access to the overview window for everyone who changes the record, the
// language or the firmware level: they call Update afterwards.

namespace tad::ui {

class frmAusgabe;

void uebersichtSetzen(frmAusgabe *f);   // nullptr when it closes
frmAusgabe *uebersicht();

// The complete refresh (the overview's Update). Without an overview window
// it still reloads the vocabularies, so the record stays in line.
void Update();

} // namespace tad::ui
