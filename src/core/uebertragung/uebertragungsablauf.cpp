/*
 * Holds the opening and closing steps the concrete transfers are built from. beginnen asks for an
 * earlier cancel, opens the port and then hands the connection to the front end; the ends tell
 * their message first and go through eintragen to the journal. Level, file and designation are
 * fixed at construction, so the entries of one transfer agree in them.
 */
#include "uebertragungsablauf.h"
#include "core/datenbank/abgleich.h"
#include "core/link/leitungsereignis.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

namespace tad {

// The front end is kept by reference, also in the line error callback, and must outlive this
// object.
Uebertragungsablauf::Uebertragungsablauf(Bedienung &b, Vorgang vorgang, int stufe, const QString &datei,
                                         const TADDaten &d, Textlauf oeffnungsfehler)
    : m_b(b), m_vorgang(vorgang), m_stufe(stufe), m_datei(datei), m_bezeichnung(d.KdBezeichnung.trimmed()),
      m_oeffnungsfehler(oeffnungsfehler), m_austausch([&b](int textNr) { return b.leitungsfehler(textNr); })
{
}

bool Uebertragungsablauf::oeffnen()
{
    // Unset means not tried yet, empty means open, a text means failed. A second call therefore
    // repeats the first result without opening or telling again.
    if (!m_portFehler) {
        QString fehler;
        const std::optional<QString> geraet = m_b.geraet(&fehler);
        if (geraet && m_austausch.oeffnen(*geraet, &fehler)) {
            m_portFehler = QString();
        } else {
            m_portFehler = m_b.oeffnungsfehler(fehler, m_oeffnungsfehler);
            m_b.melden({Mitteilung::Art::Stopp, {}, *m_portFehler});
        }
    }
    return m_portFehler->isEmpty();
}

bool Uebertragungsablauf::beginnen()
{
    if (m_b.abbruchVerlangt()) {
        m_b.abgebrochen(abbruchMitteilung());
        return false;
    }
    if (!oeffnen()) {
        // oeffnen has told the error, perhaps well before this call, so only the entry is left to
        // make.
        eintragen(std::nullopt, false, *m_portFehler);
        return false;
    }
    m_b.verbunden(m_austausch.verbindung());
    return true;
}

void Uebertragungsablauf::abgebrochen(std::optional<Vorgang> vorgang)
{
    m_b.abgebrochen(abbruchMitteilung());
    eintragen(vorgang, false, LadeText(text::VomBenutzerAbgebrochen));
}

void Uebertragungsablauf::gescheitert(const Mitteilung &m, std::optional<Vorgang> vorgang)
{
    m_b.melden(m);
    eintragen(vorgang, false, m.text);
}

void Uebertragungsablauf::verloren(Verlustfolge f, std::optional<Vorgang> vorgang)
{
    gescheitert({Mitteilung::Art::Stopp, LadeText(text::VerbindungVerlorenTitel), meldungVerbindungVerloren(f)},
                vorgang);
}

QString Uebertragungsablauf::sichern(bool gewuenscht, const TADDaten &d, SicherungsAktion aktion, const QDateTime &zeit)
{
    // An empty path stands both for a backup not wanted and for one that failed; only the failure
    // is told.
    if (!gewuenscht)
        return QString();
    QString fehler;
    const std::optional<QString> pfad = sicherungAnlegen(d, m_stufe, aktion, zeit, &fehler);
    if (!pfad)
        m_b.sicherungFehlt(fehler);
    return pfad.value_or(QString());
}

void Uebertragungsablauf::eintragen(std::optional<Vorgang> vorgang, bool erfolg, const QString &meldung,
                                    const QString &sicherung)
{
    Uebertragung u;
    // The check after programming passes Pruefen here and gets an entry of that kind, while
    // m_vorgang stays Programmieren.
    u.vorgang = vorgang.value_or(m_vorgang);
    u.erledigt = erfolg;
    u.meldung = meldung;
    u.stufe = m_stufe;
    u.datei = m_datei;
    u.bezeichnung = m_bezeichnung;
    u.sicherung = sicherung;
    // Waiting is reported only for an entry that was stored; a journal failure takes the first
    // branch.
    if (const QString fehler = journalEintragen(u); !fehler.isEmpty())
        m_b.journalFehlt(fehler);
    else if (const Abgleich::Stand &s = abgleich().stand(); s.server && !s.erreichbar)
        m_b.eintragWartet(s.meldung);
}

} // namespace tad
