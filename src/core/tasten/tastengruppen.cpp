/*
 * Keeps the table that ties settings to keypad groups, and turns a row into the groups it stands
 * for. A caller takes a row, gets its elements from gruppenElemente and passes each to gruppenKopf
 * for the finished head.
 */
#include "tastengruppen.h"

namespace tad {

std::span<const Tastengruppe> tastengruppen()
{
    using enum Tastenart;
    // Rows may share a head only if their value keys differ: after "9" the keys "#*", "12", "345",
    // "76" and "908" do not overlap, so the reader finds one row. The three Ausloesung rows work
    // alike: value 1 sends "16" for element 1, "18" for element 2 and "10" for element 3.
    static const Tastengruppe kTastengruppen[] = {
        {feldVon(&TADDaten::Scharf), "9", Schalter, "#*"},
        {feldVon(&TADDaten::Rufnummer), "4?#", Tasten},
        {feldVon(&TADDaten::Nummernzuordnung), "1", Auswahl, "12"},
        {feldVon(&TADDaten::Waehlverfahren), "9", Auswahl, "12"},
        {feldVon(&TADDaten::Waehlart), "9", Auswahl, "345"},
        {feldVon(&TADDaten::Rufannahme), "81#", Rufannahme},
        {feldVon(&TADDaten::Relais1), "9", Auswahl, "76"},
        {feldVon(&TADDaten::Relais2), "9", Auswahl, "908"},
        {feldVon(&TADDaten::Ausloeseverz), "6?#", DreiZiffern},
        {feldVon(&TADDaten::Alarmdauer), "65#", DreiZiffern},
        {feldVon(&TADDaten::Scharfschaltverz), "66#", DreiZiffern},
        {feldVon(&TADDaten::Netzausfallverz), "67#", DreiZiffern},
        {feldVon(&TADDaten::Schleifenmodus), "2", Modus},
        {feldVon(&TADDaten::Schleifentext), "3?#", Wort},
        {feldVon(&TADDaten::Haupttext), "3#", Haupttext},
        {feldVon(&TADDaten::Nachricht), "4*#", Tasten},
        {feldVon(&TADDaten::Aktivierungscode), "83#", Taste},
        {feldVon(&TADDaten::Bestaetigungscode), "82#", Taste},
        {feldVon(&TADDaten::CodeNeu), "7#", Code},
        {feldVon(&TADDaten::ScharfMeldung), "1", Auswahl, "34"},
        {feldVon(&TADDaten::Wahlwiederholung), "1", Auswahl, "#*"},
        {feldVon(&TADDaten::Ausloesung), "1", Auswahl, "56", 1},
        {feldVon(&TADDaten::Ausloesung), "1", Auswahl, "78", 2},
        {feldVon(&TADDaten::Ausloesung), "1", Auswahl, "90", 3},
        {feldVon(&TADDaten::Waehlpause), "64#", DreiZiffern},
        {feldVon(&TADDaten::ImpulsdauerR2), "68#", DreiZiffern},
    };
    // The array is static, so the returned span stays valid after the call.
    return kTastengruppen;
}

QList<int> gruppenElemente(const Tastengruppe &g)
{
    // The main text is one group of all its words.
    return zeilenElemente(g.feld, g.element, g.art == Tastenart::Haupttext);
}

QByteArray gruppenKopf(const Tastengruppe &g, int element)
{
    QByteArray kopf(g.kopf);
    // "3?#" with element 2 becomes "32#"; a head without "?" stays as it is.
    kopf.replace('?', QByteArray::number(element));
    return kopf;
}

} // namespace tad
