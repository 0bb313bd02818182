#include "programmierablauf.h"
#include "core/link/datenblock.h"
#include "core/link/leitungsereignis.h"
#include "core/link/programmieren.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/tasten/tastenfolge.h"

namespace tad {

Programmierablauf::Programmierablauf(Bedienung &b, Programmierauftrag a)
    : Uebertragungsablauf(b, Vorgang::Programmieren, a.stand.stufe, a.datei, a.stand.daten,
                          text::SendenOeffnungsfehler),
      m_auftrag(std::move(a)),
      m_tasten(lokalerTastenstring(m_auftrag.stand.daten, m_auftrag.stand.stufe, m_auftrag.stand.vokabular.haupt,
                                   m_auftrag.stand.vokabular.schleife))
{
}

Programmierergebnis Programmierablauf::ausfuehren()
{
    Programmierergebnis r;
    r.gesendet = m_auftrag.stand.daten;
    if (!beginnen())
        return r;
    Verbindung &v = austausch().verbindung();
    const ProgrammierStatus s = programmieren(
        v, m_auftrag.code, m_tasten, [this](const QString &t) { m_b.echo(t); },
        [this, &v](const Taktauftrag &a) { return m_b.tastenSenden(v, a); });
    if (s != ProgrammierStatus::Ok) {
        if (austausch().geraetVerloren())
            verloren(s == ProgrammierStatus::Uebertragungsfehler ? Verlustfolge::TeilweiseProgrammiert
                                                                 : Verlustfolge::NichtsGesendet);
        else if (v.abgebrochen())
            abgebrochen();
        else
            gescheitert({Mitteilung::Art::Ausrufezeichen, LadeText(programmierTitel(s)), programmierMeldung(s)});
        return r;
    }
    // The unit's "G" after the last key is the one success (a cancel that
    // came after it found the unit programmed): from now on it opens with
    // the code it took, and the record is kept with that code as the
    // current one.
    r.programmiert = true;
    r.gesendet.CodeAlt = codeNachProgrammierung(r.gesendet, m_auftrag.code);
    m_b.codeUebernehmen(r.gesendet.CodeAlt.str());
    r.zeit = QDateTime::currentDateTime();
    eintragen(std::nullopt, true, QString(),
              sichern(m_auftrag.sichern, r.gesendet, SicherungsAktion::Gesendet, r.zeit));
    if (m_b.pruefenGewuenscht())
        pruefen(r);
    return r;
}

void Programmierablauf::pruefen(Programmierergebnis &r)
{
    m_b.pruefungBeginnt();
    const Pruefergebnis p = geraetPruefen(austausch().verbindung(), r.gesendet, stufe(), m_auftrag.stand.vokabular);
    m_b.pruefungEndet();
    if (!p.gelesen && austausch().geraetVerloren()) {
        verloren(Verlustfolge::NichtsGelesen, Vorgang::Pruefen);
        return;
    }
    // A cancel while the blocks came is the user's, not a unit that sent
    // nothing valid; also when the last block came in during its pause,
    // the user has left the check.
    if (austausch().verbindung().abgebrochen()) {
        abgebrochen(Vorgang::Pruefen);
        return;
    }
    if (!p.gelesen) {
        gescheitert({Mitteilung::Art::Stopp, LadeText(text::KeineGueltigenDatenTitel), meldungKeineGueltigenDaten()},
                    Vorgang::Pruefen);
        return;
    }
    eintragen(Vorgang::Pruefen, gleich(p.zeilen), pruefungsMeldung(p.zeilen));
    if (p.versionAbweichend)
        m_b.melden({Mitteilung::Art::Stopp, {}, meldungVersionAbweichend(stufe(), p.version)});
    r.pruefung = p;
    m_b.pruefungZeigen({r.gesendet, stufe(), *r.pruefung, r.zeit});
}

} // namespace tad
