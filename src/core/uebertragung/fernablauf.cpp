/*
 * Sends a remote key string over the exchange and settles the outcome. The string is built once in
 * the constructor, so tasten() shows what ausfuehren() will send.
 */
#include "fernablauf.h"
#include "core/link/leitungsereignis.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/remote/fernprogrammierung.h"

namespace tad {

// The base is initialised first and reads a before it is moved from. m_tasten is built from
// m_auftrag, so it must stay declared after it.
Fernablauf::Fernablauf(Bedienung &b, Fernauftrag a)
    : Uebertragungsablauf(b, Vorgang::Fernprogrammieren, a.stand.stufe, a.datei, a.stand.daten,
                          text::FernOeffnungsfehler),
      m_auftrag(std::move(a)),
      m_tasten(fernTastenstring(m_auftrag.stand.daten, m_auftrag.stand.stufe, m_auftrag.stand.vokabular.haupt,
                                m_auftrag.stand.vokabular.schleife))
{
}

bool Fernablauf::ausfuehren()
{
    if (!beginnen())
        return false;
    Verbindung &v = austausch().verbindung();
    if (!fernSenden(v, m_tasten, [this, &v](const Taktauftrag &a) { m_b.tastenSenden(v, a); })) {
        // The cancel is asked before the lost device, so one end is told and entered.
        if (v.abgebrochen())
            abgebrochen();
        else if (austausch().geraetVerloren())
            verloren(Verlustfolge::FernTeilweise);
        else
            gescheitert({Mitteilung::Art::Stopp, LadeText(text::UebertragungsfehlerTitel),
                         LadeText(text::Uebertragungsfehler)});
        return false;
    }
    // Every key went out: the distant unit now opens with the code it took.
    TADDaten gesendet = m_auftrag.stand.daten;
    // Must come before the two uses below, which read the current code from this copy.
    fernProgrammiert(gesendet);
    m_b.codeUebernehmen(gesendet.CodeAlt.str());
    eintragen(std::nullopt, true, QString(), sichern(m_auftrag.sichern, gesendet, SicherungsAktion::Gesendet));
    return true;
}

} // namespace tad
