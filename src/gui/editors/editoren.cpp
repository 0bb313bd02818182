#include "editoren.h"
#include "editorfenster.h"
#include "frmalarmschleifen.h"
#include "frmcodes.h"
#include "frmkundendaten.h"
#include "frmrelais.h"
#include "frmrufnummern.h"
#include "frmscall.h"
#include "frmtelefonanschluss.h"
#include "frmtexte.h"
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
