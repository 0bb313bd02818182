/*
 * Holds the table that ties each Editor value to one function opening its dialog and one building
 * it, and answers lookups in both directions. EditorZeigen goes from a value to its dialog.
 * editorFelder builds a dialog to ask for its fields and caches the answer, which editorFuer
 * searches.
 */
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

#include <QHash>

#include <memory>

namespace tad::ui {

namespace {
template <class T> EditorEintrag zeile(Editor e)
{
    // The lambda captures nothing, so it converts to the plain function pointer the row holds.
    return {e, editorOeffnen<T>, []() -> EditorFenster * { return new T; }};
}
} // namespace

const QList<EditorEintrag> &editorTabelle()
{
    using E = Editor;
    static const QList<EditorEintrag> tabelle = {
        zeile<frmTelefonanschluss>(E::Telefonanschluss),
        zeile<frmRufnummern>(E::Rufnummern),
        zeile<frmRelais>(E::Relais),
        zeile<frmZeiten>(E::Zeiten),
        zeile<frmAlarmschleifen>(E::Alarmschleifen),
        zeile<frmTexte>(E::Texte),
        zeile<frmScall>(E::Scall),
        zeile<frmCodes>(E::Codes),
        zeile<frmKundenDaten>(E::Kundendaten),
    };
    return tabelle;
}

void EditorZeigen(Editor e)
{
    for (const EditorEintrag &z : editorTabelle())
        if (z.art == e && z.zeigen)
            z.zeigen();
}

QList<const Feld *> editorFelder(Editor e)
{
    static QHash<Editor, QList<const Feld *>> gelernt;
    if (!gelernt.contains(e))
        for (const EditorEintrag &z : editorTabelle())
            if (z.art == e) {
                // Never shown, so never closed: the unique_ptr deletes it, not WA_DeleteOnClose.
                const std::unique_ptr<EditorFenster> dlg(z.bauen());
                gelernt.insert(e, dlg->felder());
            }
    return gelernt.value(e);
}

std::optional<Editor> editorFuer(const Feld &f)
{
    // Compares addresses, so a copy of a Feld is not found; the first matching row wins.
    for (const EditorEintrag &z : editorTabelle())
        if (editorFelder(z.art).contains(&f))
            return z.art;
    return std::nullopt;
}

} // namespace tad::ui
