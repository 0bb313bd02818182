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
    Anmeldung,        // the server answers but refused the login (password, user, database, TLS)
    KeinRecht,        // the server's role may not do this (a delete, a change of the schema)
};

// Where the database is: an SQLite file, or a database on a PostgreSQL server.
struct Datenbankort {
    QString treiber;    // Qt SQL driver: "QSQLITE" or "QPSQL"
    QString datei;      // SQLite: the database file
    QString host;       // the server: a name, an address, or a socket folder ("/run/postgresql")
    int port = 5432;
    QString name;       // the database on the server
    QString benutzer;   // the role the program logs in as
    // How TLS is used (libpq's sslmode): "verify-full" (required, with the
    // server's certificate checked against stammzertifikat) unless the
    // host is the local machine, where "prefer" is enough.
    QString tls;
    QString stammzertifikat;   // the certificate the server's is checked against; empty: ~/.postgresql/root.crt

    bool istServer() const { return treiber == QLatin1String("QPSQL"); }
    // How messages name it: the file, or "benutzer@host:port/name".
    QString anzeige() const;
};

// An SQLite file.
Datenbankort sqliteOrt(const QString &datei);
// The SQLite file "register.sqlite" in the per-user data folder.
Datenbankort lokaleDatenbank();
// A server's location with the TLS the host needs.
Datenbankort serverOrt(const QString &host, int port, const QString &name, const QString &benutzer,
                       const QString &stammzertifikat = QString());
// Whether host is this machine: no name (libpq's socket), a socket folder,
// "localhost" or a loopback address. Anything else is reached over a
// network, where the password and the entries must not travel in the clear.
bool lokalerHost(const QString &host);
// What is passed to the driver besides host, port, database and user:
// the TLS mode, short waits for an unreachable server, the program's name.
QString verbindungsOptionen(const Datenbankort &ort);

// The password of a server for this run: kept in memory only, never
// written; used instead of the user's password file (~/.pgpass) when set.
void serverPasswortSetzen(const Datenbankort &ort, const QString &passwort);

// The schema this program writes and reads.
int schemaStand();

// Whether a connection waits for a server found unreachable before. Only
// the one that sends the queue (in the background) and a check the user
// asked for try it again; everything else is told at once, so no window
// waits for a server that is away, until one of those reached it again.
enum class Anlauf { Ueblich, Erneut };

// One connection, in the thread that made it, closed when it ends. It is
// ready when it is open with the schema of this program (created or
// upgraded on the way).
class Datenbank {
public:
    explicit Datenbank(const Datenbankort &ort = lokaleDatenbank(), Anlauf anlauf = Anlauf::Ueblich);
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
    // Whether a change begun here is open: a statement now is part of it.
    bool inAenderung() const { return m_inAenderung; }

    // The database's clock in ms since 1970: one clock for every machine
    // that writes to a server (0 when it cannot be read).
    qint64 jetzt();

    // How long a statement waits for another writer's lock before it
    // fails as Gesperrt (ms); for the tests of a locked database.
    static void wartezeitSetzen(int ms);

private:
    void oeffnen();
    bool sqliteVorbereiten();
    void serverFehler();
    void nichtErreichbar(const QString &grund);
    bool rechteVergeben();
    bool schemaEinrichten();
    bool sperrenZumUmbau();
    int gespeicherterStand(bool *ok);
    void fehlerUebernehmen(const QSqlError &e);
    void setzen(DatenbankStatus s, const QString &grund, int stand = 0);

    Datenbankort m_ort;
    Anlauf m_anlauf;
    QString m_name;
    QSqlDatabase m_db;
    DatenbankStatus m_status = DatenbankStatus::Ok;
    QString m_meldung;
    bool m_inAenderung = false;
};

} // namespace tad
