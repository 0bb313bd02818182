/*
 * Merges the current settings file, its journal entries, this machine's entries still waiting to
 * be sent, and the backups no entry names into one history. verlaufLesen reads the journal before
 * it looks for backups, because the journal can supply the designation of an unreadable file and
 * tells which backups are already accounted for. Once everything is sorted, a pass from the oldest
 * end compares each state with the one before it. The small text functions then put a finished
 * entry into words.
 */
#include "verlauf.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/report/bericht.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tad {

namespace {

// Backups are told apart by their names: a path spelled otherwise is the same backup.
QString sicherungsname(const QString &pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

Vokabular standVokabular(const TADDaten &d)
{
    return vokabularFuer(d.FirmwareDatei, Stringtabelle::eingebaut(), gSprache);
}

Verlauf verlaufLesen(const QString &datei, const Datenbankort &ort)
{
    Verlauf v;
    v.datei = dateiSchluessel(datei);
    QList<Verlaufseintrag> alle;
    // An unreadable file gives no entry of its own, and the designation stays empty until the
    // journal can supply it.
    if (const LadeErgebnis l = dateiLesen(v.datei); l.status == LadeStatus::Ok) {
        Verlaufseintrag e;
        e.art = Verlaufsart::Datei;
        e.zeit = QFileInfo(v.datei).lastModified();
        e.stand = l.daten;
        e.stufe = l.daten.FirmwareDatei;
        v.bezeichnung = l.daten.KdBezeichnung.trimmed();
        alle << e;
    }

    QList<Journaleintrag> journal;
    // File names of the backups that journal entries account for; the search for unnamed backups
    // below skips these, so none is listed twice.
    QSet<QString> benannt;
    {
        Registerquelle r(ort);
        // May be null, so each use below tests it first.
        Datenbank *const lokal = r.lokal.get();
        v.ausKopie = r.ausKopie;
        Datenbank &quelle = r.quelle();
        // The message is taken here, before the reading; a later failure does not replace it, as
        // it is filled in only while still empty.
        if (v.ausKopie)
            v.meldung = r.db.meldung();
        bool ok = quelle.bereit();
        if (ok)
            journal = journalDerAnlage(quelle, v.datei, v.bezeichnung, &ok);
        // Kept for the time the server is away, in one change.
        if (ok && lokal && !v.ausKopie && !journal.isEmpty() && lokal->bereit() && lokal->beginnen()) {
            bool kopiert = true;
            // After the first failure no further entry is written, and the whole change is dropped
            // below, so the copy never gets half of a reading.
            for (const Journaleintrag &e : journal)
                kopiert = kopiert && eintragSpeichern(*lokal, e);
            if (!kopiert || !lokal->abschliessen())
                lokal->verwerfen();
        }
        // What this machine has not sent yet belongs to the history as well.
        QSet<QString> ids;
        // An entry may be both in the journal read and in the queue; its id keeps it from
        // appearing twice.
        for (const Journaleintrag &e : journal)
            ids.insert(e.id);
        if (ok && lokal && lokal->bereit()) {
            // A flag of its own: a queue that cannot be read must not make the journal count as
            // failed.
            bool wartendOk = false;
            for (const Journaleintrag &e : journalDerAnlage(*lokal, v.datei, v.bezeichnung, &wartendOk, Ablage::Warteschlange))
                if (!ids.contains(e.id))
                    journal << e;
            // The waiting entries were appended at the end. Sorting puts them in their place by
            // time, so that first() below is the newest entry.
            std::stable_sort(journal.begin(), journal.end(),
                             [](const Journaleintrag &a, const Journaleintrag &b) { return a.zeit > b.zeit; });
        }
        // A file that cannot be read is still known by the journal's name for it.
        if (ok && v.bezeichnung.isEmpty() && !journal.isEmpty())
            v.bezeichnung = journal.first().u.bezeichnung;
        // Asked by designation and not by file: a backup also counts as named when the entry
        // naming it is not in the list above.
        if (ok && !v.bezeichnung.isEmpty())
            for (const QString &s : sicherungenImJournal(quelle, v.bezeichnung, &ok))
                benannt.insert(sicherungsname(s));
        if (!ok && v.meldung.isEmpty())
            v.meldung = quelle.meldung();
    }
    for (const Journaleintrag &j : journal) {
        Verlaufseintrag e;
        e.art = Verlaufsart::Uebertragung;
        e.zeit = j.zeit;
        e.journal = j;
        e.stufe = j.u.stufe;
        // If the backup can no longer be read, the entry still appears, but without a state, and
        // the comparison below passes over it.
        if (!j.u.sicherung.isEmpty()) {
            benannt.insert(sicherungsname(j.u.sicherung));
            e.sicherung = sicherungLesen(j.u.sicherung);
            if (e.sicherung)
                e.stand = sicherungsDaten(e.sicherung->pfad);
        }
        alle << e;
    }
    if (!v.bezeichnung.isEmpty())
        for (const Sicherung &s : sicherungenVon(v.bezeichnung)) {
            if (benannt.contains(sicherungsname(s.pfad)))
                continue;
            Verlaufseintrag e;
            e.art = Verlaufsart::Sicherung;
            e.zeit = s.zeit;
            e.sicherung = s;
            e.stand = sicherungsDaten(s.pfad);
            e.stufe = s.stufe;
            alle << e;
        }

    // Newest first; the file before an entry of the same moment.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const Verlaufseintrag &a, const Verlaufseintrag &b) { return a.zeit > b.zeit; });
    // Each state against the one before it, from the oldest on.
    const Verlaufseintrag *vorher = nullptr;
    // Kept beside vorher because two states of different levels may count their word numbers in
    // different vocabularies.
    Vokabular vorherWoerter;
    // vorher points into alle, so the list must not grow or be sorted again from here on; it is
    // moved out only after the loop.
    for (auto e = alle.rbegin(); e != alle.rend(); ++e) {
        // An entry without a state is no link in the chain: with states A and C and such an entry
        // between them, C shows its changes against A.
        if (!e->stand)
            continue;
        const Vokabular woerter = standVokabular(*e->stand);
        if (vorher) {
            for (const VergleichsZeile &z : vergleichen(*vorher->stand, vorherWoerter, *e->stand, woerter))
                if (!z.gleich)
                    e->aenderungen << z;
        } else {
            e->ersterStand = true;
        }
        vorher = &*e;
        vorherWoerter = woerter;
    }
    v.eintraege = std::move(alle);
    return v;
}

QString aenderungText(const VergleichsZeile &z)
{
    // All three go in with one call: a "%1" inside a customer's value is then not taken for a
    // place marker, as it could be with chained calls.
    return LadeText(text::VerlaufAenderung).arg(z.feld, z.links, z.rechts);
}

QString verlaufZeit(const QDateTime &zeit) { return berichtZeit(zeit); }

QString verlaufArt(const Verlaufseintrag &e)
{
    // journal and sicherung are read without a test: verlaufLesen sets the journal for each
    // Uebertragung and the backup for each Sicherung. Entries built elsewhere must do the same.
    switch (e.art) {
    case Verlaufsart::Datei: return LadeText(text::VerlaufDatei);
    case Verlaufsart::Uebertragung: return vorgangText(e.journal->u.vorgang);
    case Verlaufsart::Sicherung: return LadeText(text::VerlaufSicherung).arg(aktionsText(e.sicherung->aktion));
    }
    return QString();
}

QString verlaufWer(const Verlaufseintrag &e)
{
    // Without a technician the result is empty, even if the machine is known.
    if (!e.journal || e.journal->techniker.isEmpty())
        return QString();
    return e.journal->rechner.isEmpty() ? e.journal->techniker
                                        : LadeText(text::TechnikerAufRechner).arg(e.journal->techniker, e.journal->rechner);
}

QString verlaufErgebnis(const Verlaufseintrag &e)
{
    if (e.art != Verlaufsart::Uebertragung)
        return QString();
    return LadeText(e.journal->u.erledigt ? text::Erledigt : text::Fehlgeschlagen);
}

} // namespace tad
