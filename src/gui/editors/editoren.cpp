/*
 * Links each settings dialog to the function that opens it and to the names of the record fields
 * it edits. Both lookups scan the same table: EditorZeigen goes from an enum value to the opener,
 * editorFuer from a field name back to the enum value. They compare contents and never use the row
 * position, so rows need not follow the order of the enum.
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

using namespace Qt::Literals::StringLiterals;

namespace tad::ui {

const QList<EditorEintrag> &editorTabelle()
{
    using E = Editor;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<EditorEintrag> tabelle = {
        {E::Telefonanschluss, editorOeffnen<frmTelefonanschluss>,
         {u"Waehlverfahren"_s, u"Waehlart"_s, u"Rufannahme"_s, u"RufannahmeRufe"_s, u"Wahlwiederholung"_s, u"Waehlpause"_s}},
        {E::Rufnummern, editorOeffnen<frmRufnummern>, {u"Rufnummer"_s, u"Nummernzuordnung"_s}},
        {E::Relais, editorOeffnen<frmRelais>, {u"Relais1"_s, u"Relais2"_s}},
        {E::Zeiten, editorOeffnen<frmZeiten>,
         {u"Alarmdauer"_s, u"Scharfschaltverz"_s, u"Netzausfallverz"_s, u"Ausloeseverz"_s, u"ImpulsdauerR2"_s}},
        {E::Alarmschleifen, editorOeffnen<frmAlarmschleifen>, {u"Schleifenmodus"_s, u"Ausloesung"_s}},
        {E::Texte, editorOeffnen<frmTexte>, {u"Haupttext"_s, u"Schleifentext"_s}},
        {E::Scall, editorOeffnen<frmScall>, {u"Nachricht"_s, u"ScharfMeldung"_s}},
        {E::Codes, editorOeffnen<frmCodes>, {u"Aktivierungscode"_s, u"Bestaetigungscode"_s, u"CodeNeu"_s, u"CodeAlt"_s}},
        {E::Kundendaten, editorOeffnen<frmKundenDaten>,
         {u"KdBezeichnung"_s, u"KdFirma"_s, u"KdAbteilung"_s, u"KdName"_s, u"KdVorname"_s, u"KdStrasse"_s, u"KdPLZ"_s, u"KdOrt"_s,
          u"KdTelefon"_s, u"KdFax"_s, u"KdTAD"_s, u"KdKommentar"_s}},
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
    // The match is exact, case included: "Relais1" gives Relais, but "Relais" gives nullopt. For a
    // name in two rows the first would win.
    const QString name = QString::fromLatin1(feld);
    for (const EditorEintrag &z : editorTabelle())
        if (z.felder.contains(name))
            return z.art;
    return std::nullopt;
}

} // namespace tad::ui
