#include "linkbefehle.h"
#include "firmware.h"
#include "model/programmzustand.h"
#include "model/stringtabelle.h"
#include "shell/dialoge.h"
#include "shell/hauptfenster.h"

namespace tad::ui {

// Placeholder until the serial link exists: no unit answers.
quint8 FirmwareAbfrage() { return 0; }

void FirmwareWarnung(int gespeichert, int angeschlossen, int block)
{
    Meldung m;
    m.symbol = Symbol::Ausrufezeichen;
    m.titel = LadeText(kWarnungAnschluss);
    m.text = firmwareWarnungText(gespeichert, angeschlossen, block);
    m.hilfeThema = kFirmwareHilfeThema;
    meldung(hauptfenster() ? hauptfenster()->fenster() : nullptr, m);
}

// Placeholder until the port dialog exists.
bool PortWahlZeigen() { return false; }

} // namespace tad::ui
