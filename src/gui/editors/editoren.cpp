#include "editoren.h"
#include "frmalarmschleifen.h"
#include "frmcodes.h"
#include "frmkundendaten.h"
#include "frmscall.h"
#include "frmtexte.h"

namespace tad::ui {

void EditorZeigen(Editor e)
{
    switch (e) {
    case Editor::Kundendaten: editorOeffnen<frmKundenDaten>(); break;
    case Editor::Alarmschleifen: editorOeffnen<frmAlarmschleifen>(); break;
    case Editor::Texte: editorOeffnen<frmTexte>(); break;
    case Editor::Scall: editorOeffnen<frmScall>(); break;
    case Editor::Codes: editorOeffnen<frmCodes>(); break;
    // Placeholders: these dialogs are not built yet.
    case Editor::Telefonanschluss:
    case Editor::Rufnummern:
    case Editor::Relais:
    case Editor::Zeiten: break;
    }
}

} // namespace tad::ui
