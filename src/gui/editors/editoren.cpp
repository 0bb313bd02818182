#include "editoren.h"
#include "frmkundendaten.h"
#include "frmrelais.h"
#include "frmrufnummern.h"
#include "frmtelefonanschluss.h"
#include "frmzeiten.h"

namespace tad::ui {

void EditorZeigen(Editor e)
{
    switch (e) {
    case Editor::Kundendaten: editorOeffnen<frmKundenDaten>(); break;
    case Editor::Telefonanschluss: editorOeffnen<frmTelefonanschluss>(); break;
    case Editor::Rufnummern: editorOeffnen<frmRufnummern>(); break;
    case Editor::Relais: editorOeffnen<frmRelais>(); break;
    case Editor::Zeiten: editorOeffnen<frmZeiten>(); break;
    // Placeholders: these dialogs are not built yet.
    case Editor::Alarmschleifen:
    case Editor::Texte:
    case Editor::Scall:
    case Editor::Codes: break;
    }
}

} // namespace tad::ui
