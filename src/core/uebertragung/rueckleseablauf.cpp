/*
 * Runs one read-back from the request to the finished record. ausfuehren collects the blocks, has
 * the reception confirmed, closes the port and hands the buffer to auswerten, which decodes,
 * checks the code, backs up and journals. m_lage limits an object to a single run, and
 * m_abgebrochen carries a cancel from abbrechen to the checks ausfuehren makes between its steps.
 */
#include "rueckleseablauf.h"
#include "core/link/datenblock.h"
#include "core/link/leitungsereignis.h"
#include "core/link/ruecklesen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QScopeGuard>

namespace tad {

Rueckleseablauf::Rueckleseablauf(Bedienung &b, Rueckleseauftrag a)
    : Uebertragungsablauf(b, a.vorgang, a.stand.stufe, a.datei, a.stand.daten, text::EmpfangOeffnungsfehler),
      m_auftrag(std::move(a))
{
}

void Rueckleseablauf::abbrechen()
{
    if (m_lage == Lage::Vorbei)
        return;
    m_abgebrochen = true;
    // While the exchange runs, this is all that happens here: ausfuehren sees the flag, tells the
    // cancel and enters it once.
    austausch().verbindung().stop();
    // The window's cancel before its exchange ran: the port was open, so
    // the transfer had begun.
    if (m_lage == Lage::Bereit && austausch().port().isOpen()) {
        // Set before the message, so that a further cancel or a later ausfuehren returns at once
        // and makes no second entry.
        m_lage = Lage::Vorbei;
        abgebrochen();
    }
}

std::optional<TADDaten> Rueckleseablauf::ausfuehren()
{
    if (m_lage != Lage::Bereit)
        return std::nullopt;
    m_lage = Lage::Laeuft;
    // Covers the early returns below as well.
    const auto vorbei = qScopeGuard([this] { m_lage = Lage::Vorbei; });
    if (!beginnen())
        return std::nullopt;
    Verbindung &v = austausch().verbindung();
    // A cancel may have come while the port was being opened; then nothing is requested.
    if (!m_abgebrochen) {
        m_b.empfangBeginnt();
        datenAnfordern(v, stufe());
    }
    if (m_abgebrochen || v.abgebrochen()) {
        abgebrochen();
        return std::nullopt;
    }
    m_b.empfangEndet();
    if (austausch().geraetVerloren()) {
        verloren(Verlustfolge::NichtsGelesen);
        return std::nullopt;
    }
    // The flag is read again because a cancel can also arrive while the confirmation is awaited.
    if (!m_b.empfangBestaetigt() || m_abgebrochen) {
        abgebrochen();
        return std::nullopt;
    }
    // The exchange is over: the code is asked with the port given back.
    const QByteArray puffer = v.puffer();
    austausch().schliessen();
    return auswerten(puffer);
}

std::optional<TADDaten> Rueckleseablauf::auswerten(const QByteArray &puffer)
{
    QString ohneCode; // the front end's reason, when no code came
    Lesefragen fragen;
    fragen.versionAbweichend = [this](int version) {
        m_b.melden({Mitteilung::Art::Stopp, {}, meldungVersionAbweichend(stufe(), version)});
    };
    // The return value holds only the code, so the front end's reason leaves through ohneCode.
    fragen.code = [this, &ohneCode] {
        Codeantwort a = m_b.code();
        ohneCode = a.meldung;
        return a.code;
    };
    const Rueckleseergebnis r =
        empfangUebernehmen(puffer, m_auftrag.stand.daten, stufe(), m_auftrag.stand.vokabular, fragen);
    if (r.status == RueckleseStatus::KeineDaten) {
        gescheitert({Mitteilung::Art::Stopp, LadeText(text::KeineGueltigenDatenTitel), meldungKeineGueltigenDaten()});
        return std::nullopt;
    }
    // Asked ahead of the code's result, so a cancel during the question is not told as a refused
    // code.
    if (m_b.abbruchVerlangt()) {
        abgebrochen();
        return std::nullopt;
    }
    if (r.status == RueckleseStatus::CodeFalsch) {
        if (ohneCode.isEmpty())
            gescheitert({Mitteilung::Art::Ausrufezeichen, LadeText(text::EmpfangZugriffsschutz),
                         LadeText(text::EmpfangCodeAbgelehnt)});
        else // said by the front end already
            eintragen(std::nullopt, false, ohneCode);
        return std::nullopt;
    }
    if (!r.korrekturen.isEmpty())
        m_b.korrigiert(r.korrekturen);
    // Stored before the take-over, so the entry names the backup even when the take-over fails.
    const QString sicherung = sichern(m_auftrag.sichern, r.daten, SicherungsAktion::Gelesen);
    const QString fehler =
        m_auftrag.vorgang == Vorgang::Ruecklesen ? m_b.datenUebernehmen(r.daten, stufe()) : QString();
    eintragen(std::nullopt, fehler.isEmpty(), fehler, sicherung);
    if (!fehler.isEmpty())
        return std::nullopt;
    return r.daten;
}

} // namespace tad
