#include "uebersicht.h"
#include "frmausgabe.h"
#include "core/model/vokabular.h"

namespace tad::ui {

namespace {
frmAusgabe *aktuell = nullptr;
}

void uebersichtSetzen(frmAusgabe *f) { aktuell = f; }
frmAusgabe *uebersicht() { return aktuell; }

void Update()
{
    if (aktuell)
        aktuell->Update();
    else
        WortschatzLaden();
}

} // namespace tad::ui
