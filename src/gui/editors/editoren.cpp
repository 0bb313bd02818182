#include "editoren.h"
#include "editorfenster.h"
#include "frmkundendaten.h"
#include "frmrelais.h"
#include "frmrufnummern.h"
#include "frmtelefonanschluss.h"
#include "frmzeiten.h"

namespace tad::ui {

const QList<EditorEintrag> &editorTabelle()
{
    using E = Editor;
    static const QList<EditorEintrag> tabelle = {
        {E::Telefonanschluss, editorOeffnen<frmTelefonanschluss>},
        {E::Rufnummern, editorOeffnen<frmRufnummern>},
        {E::Relais, editorOeffnen<frmRelais>},
        {E::Zeiten, editorOeffnen<frmZeiten>},
        {E::Alarmschleifen, nullptr},
        {E::Texte, nullptr},
        {E::Scall, nullptr},
        {E::Codes, nullptr},
        {E::Kundendaten, editorOeffnen<frmKundenDaten>},
    };
    return tabelle;
}

void EditorZeigen(Editor e)
{
    for (const EditorEintrag &z : editorTabelle())
        if (z.art == e && z.zeigen)
            z.zeigen();
}

} // namespace tad::ui
