#pragma once
// Reading the register: every file of the installer's folders as a row,
// from the cache where the file has not changed, read anew where it has;
// the newest journal entry of each file beside it. Runs in the thread that
// calls it (the window runs it in a worker, tadtool in its own), hands the
// rows over in batches as they are known, and stops soon after a cancel.
// A folder that is slow or gone holds up only this run.

#include "anlage.h"
#include "core/datenbank/registerort.h"

#include <QDateTime>

#include <QList>
#include <QStringList>

#include <atomic>
#include <functional>

namespace tad {

struct Registerauftrag {
    QStringList ordner;
    Lesestand stand;
    Datenbankort ort = registerOrt();
};

class Registerlauf {
public:
    explicit Registerlauf(Registerauftrag a) : m_auftrag(std::move(a)) {}

    // zeilen gets each batch of rows and how many files were looked at so
    // far. A folder that cannot be read is a row of its own
    // (Dateiart::OrdnerFehlt). Returns the database's message when its cache
    // or journal could not be used (the rows are complete all the same).
    using Zeilen = std::function<void(const QList<Anlage> &, int gesehen)>;
    QString laufen(const Zeilen &zeilen);
    // From any thread.
    void abbrechen() { m_abbruch = true; }
    bool abgebrochen() const { return m_abbruch; }

    // After laufen: whether the rows stand on the last copy of a firm's
    // register (its server could not be reached), and from when it is.
    bool ausKopie() const { return m_ausKopie; }
    const QDateTime &kopieVon() const { return m_kopieVon; }

private:
    Registerauftrag m_auftrag;
    bool m_ausKopie = false;
    QDateTime m_kopieVon;
    std::atomic<bool> m_abbruch{false};
};

// "Register nicht erreichbar: letzte Kopie ..., Stand vom 12.03.2027 10:15"
// for rows of the last copy (kopieVon invalid: there is none yet).
QString kopieText(const QDateTime &kopieVon);

// A reading keeps what it found in the database for the next one in this
// process. This forgets it, as a new process starts: the next reading
// loads the cache from the database again.
void registerspeicherLeeren();

// The folders of the register: the program setting, or when it names none
// the folder given (that of the last file loaded).
QStringList registerOrdner(const QString &ersatz);

} // namespace tad
