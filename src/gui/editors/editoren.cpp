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
        {E::Telefonanschluss, editorOeffnen<frmTelefonanschluss>,
         {"Waehlverfahren", "Waehlart", "Rufannahme", "RufannahmeRufe", "Wahlwiederholung", "Waehlpause"}},
        {E::Rufnummern, editorOeffnen<frmRufnummern>, {"Rufnummer", "Nummernzuordnung"}},
        {E::Relais, editorOeffnen<frmRelais>, {"Relais1", "Relais2"}},
        {E::Zeiten, editorOeffnen<frmZeiten>,
         {"Alarmdauer", "Scharfschaltverz", "Netzausfallverz", "Ausloeseverz", "ImpulsdauerR2"}},
        {E::Alarmschleifen, editorOeffnen<frmAlarmschleifen>, {"Schleifenmodus", "Ausloesung"}},
        {E::Texte, editorOeffnen<frmTexte>, {"Haupttext", "Schleifentext"}},
        {E::Scall, editorOeffnen<frmScall>, {"Nachricht", "ScharfMeldung"}},
        {E::Codes, editorOeffnen<frmCodes>, {"Aktivierungscode", "Bestaetigungscode", "CodeNeu", "CodeAlt"}},
        {E::Kundendaten, editorOeffnen<frmKundenDaten>,
         {"KdBezeichnung", "KdFirma", "KdAbteilung", "KdName", "KdVorname", "KdStrasse", "KdPLZ", "KdOrt",
          "KdTelefon", "KdFax", "KdTAD", "KdKommentar"}},
    };
    return tabelle;
}

void EditorZeigen(Editor e)
{
    for (const EditorEintrag &z : editorTabelle())
        if (z.art == e && z.zeigen)
            z.zeigen();
}

std::optional<Editor> editorFuer(const char *feld)
{
    const QString name = QString::fromLatin1(feld);
    for (const EditorEintrag &z : editorTabelle())
        if (z.felder.contains(name))
            return z.art;
    return std::nullopt;
}

} // namespace tad::ui
