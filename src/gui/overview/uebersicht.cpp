/*
 * Holds the registered overview window without owning it; null while none is registered.
 */
#include "uebersicht.h"

namespace tad::ui {

namespace {
frmAusgabe *aktuell = nullptr;
}

void uebersichtSetzen(frmAusgabe *f) { aktuell = f; }
frmAusgabe *uebersicht() { return aktuell; }

} // namespace tad::ui
