#include "editoren.h"
#include "frmkundendaten.h"

namespace tad::ui {

void EditorZeigen(Editor e)
{
    switch (e) {
    case Editor::Kundendaten: editorOeffnen<frmKundenDaten>(); break;
    // Placeholders: these dialogs are not built yet.
    case Editor::Telefonanschluss:
    case Editor::Rufnummern:
    case Editor::Relais:
    case Editor::Zeiten:
    case Editor::Alarmschleifen:
    case Editor::Texte:
    case Editor::Scall:
    case Editor::Codes: break;
    }
}

} // namespace tad::ui
