#include "editoren.h"
#include "frmkundendaten.h"

namespace tad::ui {

const QList<EditorEintrag> &editorTabelle()
{
    using E = Editor;
    static const QList<EditorEintrag> tabelle = {
        {E::Telefonanschluss, nullptr},
        {E::Rufnummern, nullptr},
        {E::Relais, nullptr},
        {E::Zeiten, nullptr},
        {E::Alarmschleifen, nullptr},
        {E::Texte, nullptr},
        {E::Scall, nullptr},
        {E::Codes, nullptr},
        {E::Kundendaten, [] { frmKundenDaten::zeigen(); }},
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
