#include "editoren.h"
#include "editorfenster.h"
#include "frmalarmschleifen.h"
#include "frmcodes.h"
#include "frmkundendaten.h"
#include "frmscall.h"
#include "frmtexte.h"

namespace tad::ui {

const QList<EditorEintrag> &editorTabelle()
{
    using E = Editor;
    static const QList<EditorEintrag> tabelle = {
        {E::Telefonanschluss, nullptr},
        {E::Rufnummern, nullptr},
        {E::Relais, nullptr},
        {E::Zeiten, nullptr},
        {E::Alarmschleifen, editorOeffnen<frmAlarmschleifen>},
        {E::Texte, editorOeffnen<frmTexte>},
        {E::Scall, editorOeffnen<frmScall>},
        {E::Codes, editorOeffnen<frmCodes>},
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
