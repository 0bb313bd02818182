#pragma once
// What every transfer with a unit shares: its front end, its exchange on
// one port, how it begins (a cancel that came before, the port opened) and
// how it ends: the backup of what went to or came from the unit and the
// one journal entry, each failure told through the front end.

#include "bedienung.h"
#include "core/datenbank/journal.h"
#include "core/link/austausch.h"
#include "core/model/sicherungen.h"

#include <optional>

namespace tad {

enum class Verlustfolge;

class Uebertragungsablauf {
public:
    Uebertragungsablauf(const Uebertragungsablauf &) = delete;
    Uebertragungsablauf &operator=(const Uebertragungsablauf &) = delete;

    // Opens the port; its error is told and kept for the journal. A window
    // does it as it loads, so the error comes before the window; the
    // transfer does it when nobody did. Whether the port is open.
    bool oeffnen();
    Austausch &austausch() { return m_austausch; }

protected:
    // vorgang, at level stufe, for the record of file datei (its
    // designation); oeffnungsfehler: the open error's words.
    Uebertragungsablauf(Bedienung &b, Vorgang vorgang, int stufe, const QString &datei, const TADDaten &d,
                        Textlauf oeffnungsfehler);
    ~Uebertragungsablauf() = default;

    // The beginning of the exchange: false after a cancel that came before
    // it (told; no transfer yet) or a port that did not open (its entry).
    // Otherwise the front end holds the connection from now on.
    bool beginnen();

    // The ends, each with its entry (of another kind of the same transfer
    // when one is named: the check after programming): the user's cancel;
    // a failure with the message told, its text the entry's; a lost
    // connection, with what the unit holds then.
    void abgebrochen(std::optional<Vorgang> vorgang = std::nullopt);
    void gescheitert(const Mitteilung &m, std::optional<Vorgang> vorgang = std::nullopt);
    void verloren(Verlustfolge f, std::optional<Vorgang> vorgang = std::nullopt);
    void eintragen(std::optional<Vorgang> vorgang, bool erfolg, const QString &meldung,
                   const QString &sicherung = QString());
    // The backup of d, as a unit of the level holds it, when one is wanted.
    QString sichern(bool gewuenscht, const TADDaten &d, SicherungsAktion aktion,
                    const QDateTime &zeit = QDateTime::currentDateTime());

    int stufe() const { return m_stufe; }

    Bedienung &m_b;

private:
    Vorgang m_vorgang;
    int m_stufe;
    QString m_datei, m_bezeichnung;
    Textlauf m_oeffnungsfehler;
    Austausch m_austausch;
    std::optional<QString> m_portFehler; // after oeffnen: the open error told, empty when open
};

} // namespace tad
