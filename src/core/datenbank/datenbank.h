#pragma once
// The database of the register and the journal. One schema and one code
// path through Qt SQL serve the embedded SQLite file of a single installer
// and a firm's server alike; the engine shows only where the schema is
// locked for an upgrade and in the settings of a fresh connection. The
// program creates and upgrades the schema itself and refuses one newer
// than it knows.
//
// The database only indexes and remembers: the settings files stay the
// only truth. So a database that cannot be used stops nothing; its status
// and message say why, and the caller goes on without it.

#include <QSqlDatabase>
#include <QString>

class QSqlError;
class QSqlQuery;

namespace tad {

enum class DatenbankStatus {
    Ok,
    KeinTreiber,      // Qt's driver for the engine is not installed
    NichtZuOeffnen,   // the file or server cannot be reached
    Gesperrt,         // another writer held its lock longer than we wait
    NurLesbar,        // it may be read, not written
    Beschaedigt,      // not a database, or a damaged one
    NeuererStand,     // made by a newer program: its schema is not ours
    Fehler,           // anything else the engine reports (a full disk, ...)
};

// Where the database is.
struct Datenbankort {
    QString treiber;   // Qt SQL driver, "QSQLITE"
    QString datei;     // SQLite: the database file
};

// The SQLite file "register.sqlite" in the per-user data folder.
Datenbankort lokaleDatenbank();

// The schema this program writes and reads.
int schemaStand();

// One connection, in the thread that made it, closed when it ends. It is
// ready when it is open with the schema of this program (created or
// upgraded on the way).
class Datenbank {
public:
    explicit Datenbank(const Datenbankort &ort = lokaleDatenbank());
    ~Datenbank();
    Datenbank(const Datenbank &) = delete;
    Datenbank &operator=(const Datenbank &) = delete;

    bool bereit() const { return m_status == DatenbankStatus::Ok; }
    DatenbankStatus status() const { return m_status; }
    // Why it is not ready, or why the last statement failed: a sentence
    // that names the database, for a message box or standard error.
    const QString &meldung() const { return m_meldung; }
    const Datenbankort &ort() const { return m_ort; }

    // A statement of the schema's tables; ausfuehren runs it (prepared and
    // bound by the caller) and takes a failure over into status and message.
    QSqlQuery abfrage() const;
    bool ausfuehren(QSqlQuery &q);
    bool ausfuehren(const QString &sql);
    // Several statements as one change: all of them or none.
    bool beginnen();
    bool abschliessen();
    void verwerfen();

    // How long a statement waits for another writer's lock before it
    // fails as Gesperrt (ms); for the tests of a locked database.
    static void wartezeitSetzen(int ms);

private:
    void oeffnen();
    bool sqliteVorbereiten();
    bool schemaEinrichten();
    bool sperrenZumUmbau();
    int gespeicherterStand(bool *ok);
    void fehlerUebernehmen(const QSqlError &e);
    void setzen(DatenbankStatus s, const QString &grund, int stand = 0);

    Datenbankort m_ort;
    QString m_name;
    QSqlDatabase m_db;
    DatenbankStatus m_status = DatenbankStatus::Ok;
    QString m_meldung;
};

} // namespace tad
