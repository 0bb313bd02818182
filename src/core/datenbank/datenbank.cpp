#include "datenbank.h"
#include "schema.h"
#include "core/model/benutzerordner.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tad {

namespace {

const QString kSqlite = QStringLiteral("QSQLITE");
const QString kPostgres = QStringLiteral("QPSQL");
// A server that does not answer is given up after this long (s), also a
// connection that stops answering in the middle (ms without an
// acknowledgement), so a transfer's entry or a window never waits longer.
constexpr int kVerbindenSekunden = 3;
constexpr int kAntwortMs = 5000;
// After a failed login, how long the look whether the port answers waits:
// one that did not answer libpq in time will not now.
constexpr int kPruefMs = 1500;
// How long a server found unreachable is not tried again by an ordinary
// caller when nobody tried it again meanwhile: longer than the background
// sending waits between its attempts, which renew the mark.
constexpr qint64 kNichtErreichbarMs = 120000;
// The role a firm's set-up gives its technicians (docs/register-server.sql):
// the rights of each table are granted to it when the table is made.
const QString kTechnikerrolle = QStringLiteral("tad_techniker");
// The row of tad_schema that holds the stand.
const QString kSchemaName = QStringLiteral("register");

std::atomic<int> gWartezeit{3000};
std::atomic<int> gVerbindungen{0};

// What is known of servers in this run, by their name: the passwords given
// (only in memory) and when one was last found unreachable.
QMutex gServerSperre;
QHash<QString, QString> gPasswoerter;
QHash<QString, std::pair<qint64, QString>> gNichtErreichbar;   // when, and why

QString serverSchluessel(const Datenbankort &o) { return o.anzeige(); }

// A value in libpq's connection string: quoted, so that a path from the
// settings cannot add options of its own.
QString optionswert(QString wert)
{
    // libpq's quoting: a backslash before a quote or a backslash.
    wert.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + wert + QLatin1Char('\'');
}

#ifdef Q_OS_UNIX
bool loopbackAdresse(const QString &host)
{
    QByteArray text = host.toLatin1();
    if (text.startsWith('[') && text.endsWith(']'))
        text = text.mid(1, text.size() - 2);
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    if (::inet_pton(AF_INET6, text.constData(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return false;
}

// Whether something listens at the server's port: tells a server that
// refused the login from one that cannot be reached, whatever language
// its message is in.
bool portAntwortet(const QString &host, int port)
{
    addrinfo hinweis{};
    hinweis.ai_socktype = SOCK_STREAM;
    addrinfo *adressen = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hinweis, &adressen) != 0)
        return false;
    bool ja = false;
    for (addrinfo *a = adressen; a && !ja; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ja = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int fehler = 0;
            socklen_t laenge = sizeof fehler;
            ja = ::poll(&p, 1, kPruefMs) == 1
                 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &fehler, &laenge) == 0 && fehler == 0;
        }
        ::close(fd);
    }
    ::freeaddrinfo(adressen);
    return ja;
}
#else
bool loopbackAdresse(const QString &host) { return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1"); }
bool portAntwortet(const QString &, int) { return true; }
#endif

// The Debian package that brings a driver.
QString treiberPaket(const QString &treiber)
{
    return treiber == kSqlite ? QStringLiteral("libqt6sql6-sqlite") : QStringLiteral("libqt6sql6-psql");
}

// An SQLite file is the user's alone from its creation on, and one made
// readable for others before is restricted: it tells where and when each
// customer's unit was programmed. SQLite gives its journal files the mode
// of the database.
void sqliteDateiVorbereiten(const QString &datei)
{
    const QFileInfo info(datei);
    QDir().mkpath(info.absolutePath());
#ifdef Q_OS_UNIX
    if (!info.exists()) {
        const int fd = ::open(QFile::encodeName(datei).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        return;
    }
#endif
    constexpr QFile::Permissions kAndere = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther;
    if (info.isFile() && !info.isSymLink() && (info.permissions() & kAndere))
        QFile::setPermissions(datei, info.permissions() & ~kAndere);
}

// The server's or the database's own words where it gave them, else the driver's.
QString fehlerGrund(const QSqlError &e) { return e.databaseText().isEmpty() ? e.driverText() : e.databaseText(); }

// SQLite's primary result codes (the driver may report extended ones).
DatenbankStatus sqliteStatus(int code)
{
    switch (code & 0xff) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return DatenbankStatus::Gesperrt;
    case 8:   // SQLITE_READONLY
        return DatenbankStatus::NurLesbar;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return DatenbankStatus::Beschaedigt;
    case 14:  // SQLITE_CANTOPEN
        return DatenbankStatus::NichtZuOeffnen;
    default:
        return DatenbankStatus::Fehler;
    }
}

} // namespace

Datenbankort sqliteOrt(const QString &datei)
{
    Datenbankort o;
    o.treiber = kSqlite;
    o.datei = datei;
    return o;
}

Datenbankort lokaleDatenbank()
{
    const QString ordner = benutzerDatenOrdner();
    return sqliteOrt(ordner.isEmpty() ? QString() : QDir(ordner).filePath(QStringLiteral("register.sqlite")));
}

QString Datenbankort::anzeige() const
{
    if (!istServer())
        return datei;
    return QStringLiteral("%1@%2:%3/%4").arg(benutzer, host.isEmpty() ? QStringLiteral("localhost") : host).arg(port).arg(name);
}

bool lokalerHost(const QString &host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')) || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    return loopbackAdresse(host);
}

Datenbankort serverOrt(const QString &host, int port, const QString &name, const QString &benutzer,
                       const QString &stammzertifikat)
{
    Datenbankort o;
    o.treiber = kPostgres;
    o.host = host.trimmed();
    o.port = port;
    o.name = name.trimmed();
    o.benutzer = benutzer.trimmed();
    o.stammzertifikat = stammzertifikat;
    o.tls = lokalerHost(o.host) ? QStringLiteral("prefer") : QStringLiteral("verify-full");
    return o;
}

QString verbindungsOptionen(const Datenbankort &ort)
{
    QStringList o{QStringLiteral("connect_timeout=%1").arg(kVerbindenSekunden),
                  QStringLiteral("sslmode=") + optionswert(ort.tls.isEmpty() ? QStringLiteral("verify-full") : ort.tls)};
    if (!ort.stammzertifikat.isEmpty())
        o << QStringLiteral("sslrootcert=") + optionswert(ort.stammzertifikat);
    o << QStringLiteral("tcp_user_timeout=%1").arg(kAntwortMs) << QStringLiteral("keepalives=1")
      << QStringLiteral("keepalives_idle=5") << QStringLiteral("keepalives_interval=2")
      << QStringLiteral("keepalives_count=2") << QStringLiteral("application_name=tad-remote")
      << QStringLiteral("options=") + optionswert(QStringLiteral("-c lock_timeout=%1").arg(gWartezeit.load()));
    return o.join(QLatin1Char(';'));
}

void serverPasswortSetzen(const Datenbankort &ort, const QString &passwort)
{
    const QMutexLocker sperre(&gServerSperre);
    gPasswoerter.insert(serverSchluessel(ort), passwort);
    gNichtErreichbar.remove(serverSchluessel(ort));
}

int schemaStand() { return schemaSchritte().back().stand; }

void Datenbank::wartezeitSetzen(int ms) { gWartezeit = ms; }

Datenbank::Datenbank(const Datenbankort &ort, Anlauf anlauf)
    : m_ort(ort), m_anlauf(anlauf), m_name(QStringLiteral("tad-%1").arg(++gVerbindungen))
{
    oeffnen();
}

Datenbank::~Datenbank()
{
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void Datenbank::oeffnen()
{
    if (!QSqlDatabase::isDriverAvailable(m_ort.treiber)) {
        setzen(DatenbankStatus::KeinTreiber, m_ort.treiber);
        return;
    }
    const bool sqlite = m_ort.treiber == kSqlite;
    // No per-user folder (no home): no database file anywhere else.
    if (sqlite && m_ort.datei.isEmpty()) {
        setzen(DatenbankStatus::NichtZuOeffnen, meldungKeinHeimatordner());
        return;
    }
    QString passwort;
    if (m_ort.istServer()) {
        const QMutexLocker sperre(&gServerSperre);
        const auto seit = gNichtErreichbar.constFind(serverSchluessel(m_ort));
        if (m_anlauf == Anlauf::Ueblich && seit != gNichtErreichbar.cend()
            && QDateTime::currentMSecsSinceEpoch() - seit->first < kNichtErreichbarMs) {
            setzen(DatenbankStatus::NichtZuOeffnen, seit->second);
            return;
        }
        passwort = gPasswoerter.value(serverSchluessel(m_ort));
    }
    m_db = QSqlDatabase::addDatabase(m_ort.treiber, m_name);
    if (sqlite) {
        sqliteDateiVorbereiten(m_ort.datei);
        m_db.setDatabaseName(m_ort.datei);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(gWartezeit.load()));
    } else {
        // Without a password of this run libpq takes the one of the
        // user's password file.
        m_db.setHostName(m_ort.host);
        m_db.setPort(m_ort.port);
        m_db.setDatabaseName(m_ort.name);
        m_db.setUserName(m_ort.benutzer);
        if (!passwort.isEmpty())
            m_db.setPassword(passwort);
        m_db.setConnectOptions(verbindungsOptionen(m_ort));
    }
    if (!m_db.open()) {
        if (sqlite)
            fehlerUebernehmen(m_db.lastError());
        else
            serverFehler();
        return;
    }
    if (!sqlite && !ausfuehren(QStringLiteral("SET client_min_messages = warning")))
        return;
    if (!sqlite) {
        const QMutexLocker sperre(&gServerSperre);
        gNichtErreichbar.remove(serverSchluessel(m_ort));
    }
    if (sqlite && !sqliteVorbereiten())
        return;
    schemaEinrichten();
}

bool Datenbank::sqliteVorbereiten()
{
    // Readers never wait for a writer, and a writer that is killed leaves
    // every entry committed before it. The mode belongs to the file: once
    // set it stays, so only a new file is switched. The switch needs the
    // file alone and does not wait for it: when another program has it
    // (the other one of two that made the file at once sets the mode), or
    // the file may only be read, this connection goes on in the mode the
    // file has.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode"))) {
        fehlerUebernehmen(q.lastError());
        return false;
    }
    if (q.next() && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0
        && !q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        const DatenbankStatus s = sqliteStatus(q.lastError().nativeErrorCode().toInt());
        if (s != DatenbankStatus::NurLesbar && s != DatenbankStatus::Gesperrt) {
            fehlerUebernehmen(q.lastError());
            return false;
        }
    }
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return true;
}

void Datenbank::serverFehler()
{
    // A refused login and a server that cannot be reached both end in
    // "unable to connect"; whether the port answers tells them apart.
    const QString grund = fehlerGrund(m_db.lastError());
    const bool socket = m_ort.host.isEmpty() || m_ort.host.startsWith(QLatin1Char('/'));
    if (!socket && !portAntwortet(m_ort.host, m_ort.port)) {
        nichtErreichbar(grund.trimmed());
        return;
    }
    setzen(DatenbankStatus::Anmeldung, grund.trimmed());
}

int Datenbank::gespeicherterStand(bool *ok)
{
    QSqlQuery q(m_db);
    // The first statement of a connection: a role that may not read the
    // schema is told so here, with the server's reason.
    if (!q.prepare(QStringLiteral("SELECT stand FROM tad_schema WHERE name = ?"))) {
        fehlerUebernehmen(q.lastError());
        *ok = false;
        return 0;
    }
    q.addBindValue(kSchemaName);
    *ok = ausfuehren(q);
    return *ok && q.next() ? q.value(0).toInt() : 0;
}

bool Datenbank::rechteVergeben()
{
    // On a server, the technicians' role (where the firm's set-up made it)
    // gets the rights of each table anew with every change of the schema;
    // an SQLite file is the user's alone.
    if (!m_ort.istServer())
        return true;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"));
    q.addBindValue(kTechnikerrolle);
    if (!ausfuehren(q))
        return false;
    if (!q.next())
        return true;
    bool ok = true;
    for (const Tabellenrecht &r : tabellenrechte())
        ok = ok
             && ausfuehren(QStringLiteral("GRANT %1 ON %2 TO %3")
                               .arg(QLatin1String(r.rechte), QLatin1String(r.tabelle), kTechnikerrolle));
    return ok;
}

bool Datenbank::sperrenZumUmbau()
{
    // Two programs that find no schema at once must not both create it:
    // the first to lock builds it, the second then finds it built.
    const QString anlegen =
        QStringLiteral("CREATE TABLE IF NOT EXISTS tad_schema (name VARCHAR(40) PRIMARY KEY, stand INTEGER NOT NULL)");
    if (m_ort.treiber == kSqlite)
        return beginnen() && ausfuehren(anlegen);
    return ausfuehren(anlegen) && beginnen() && ausfuehren(QStringLiteral("LOCK TABLE tad_schema IN EXCLUSIVE MODE"));
}

bool Datenbank::schemaEinrichten()
{
    bool ok = true;
    // The usual case reads one row and writes nothing, so a database that
    // may only be read still opens for reading.
    int stand = m_db.tables().contains(QStringLiteral("tad_schema")) ? gespeicherterStand(&ok) : 0;
    if (!ok)
        return false;
    if (stand == schemaStand())
        return true;
    if (stand > schemaStand()) {
        setzen(DatenbankStatus::NeuererStand, QString(), stand);
        return false;
    }
    if (!sperrenZumUmbau()) {
        verwerfen();
        return false;
    }
    stand = gespeicherterStand(&ok);
    if (ok && stand > schemaStand()) {
        verwerfen();
        setzen(DatenbankStatus::NeuererStand, QString(), stand);
        return false;
    }
    for (const Schemaschritt &schritt : schemaSchritte()) {
        if (!ok || schritt.stand <= stand)
            continue;
        for (const char *sql : schritt.anweisungen)
            ok = ok && ausfuehren(QString::fromLatin1(sql));
    }
    ok = ok && rechteVergeben();
    QSqlQuery q(m_db);
    ok = ok && q.prepare(QStringLiteral("DELETE FROM tad_schema WHERE name = ?"));
    q.addBindValue(kSchemaName);
    ok = ok && ausfuehren(q);
    ok = ok && q.prepare(QStringLiteral("INSERT INTO tad_schema (name, stand) VALUES (?, ?)"));
    q.addBindValue(kSchemaName);
    q.addBindValue(schemaStand());
    ok = ok && ausfuehren(q) && abschliessen();
    if (!ok)
        verwerfen();
    return ok;
}

QSqlQuery Datenbank::abfrage() const { return QSqlQuery(m_db); }

bool Datenbank::ausfuehren(QSqlQuery &q)
{
    if (q.exec())
        return true;
    fehlerUebernehmen(q.lastError());
    return false;
}

bool Datenbank::ausfuehren(const QString &sql)
{
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    fehlerUebernehmen(q.lastError());
    return false;
}

bool Datenbank::beginnen()
{
    // SQLite: the write lock at once, so a change that reads before it
    // writes cannot find another writer in its way halfway.
    if (m_ort.treiber == kSqlite)
        m_inAenderung = ausfuehren(QStringLiteral("BEGIN IMMEDIATE"));
    else if (!(m_inAenderung = m_db.transaction()))
        fehlerUebernehmen(m_db.lastError());
    return m_inAenderung;
}

bool Datenbank::abschliessen()
{
    // A commit that fails leaves the change open, for verwerfen.
    if (!ausfuehren(QStringLiteral("COMMIT")))
        return false;
    m_inAenderung = false;
    return true;
}

void Datenbank::verwerfen()
{
    // Nothing to take back is no fault; the status keeps the reason why.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    m_inAenderung = false;
}

qint64 Datenbank::jetzt()
{
    QSqlQuery q(m_db);
    const bool ok = q.exec(m_ort.istServer()
                               ? QStringLiteral("SELECT CAST(EXTRACT(EPOCH FROM clock_timestamp()) * 1000 AS BIGINT)")
                               : QStringLiteral("SELECT CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)"));
    if (!ok) {
        fehlerUebernehmen(q.lastError());
        return 0;
    }
    return q.next() ? q.value(0).toLongLong() : 0;
}

// PostgreSQL's classes of SQLSTATE.
DatenbankStatus postgresStatus(const QString &code, QSqlError::ErrorType typ)
{
    // No code at all: libpq's own failure, the connection gone.
    if (code.isEmpty() || typ == QSqlError::ConnectionError || code.startsWith(QLatin1String("08"))
        || code.startsWith(QLatin1String("57P")))
        return DatenbankStatus::NichtZuOeffnen;
    if (code == QLatin1String("42501"))
        return DatenbankStatus::KeinRecht;
    if (code == QLatin1String("25006"))
        return DatenbankStatus::NurLesbar;
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01"))
        return DatenbankStatus::Gesperrt;
    if (code.startsWith(QLatin1String("28")))
        return DatenbankStatus::Anmeldung;
    return DatenbankStatus::Fehler;
}

void Datenbank::fehlerUebernehmen(const QSqlError &e)
{
    const QString grund = fehlerGrund(e);
    if (!m_ort.istServer()) {
        setzen(sqliteStatus(e.nativeErrorCode().toInt()), grund);
        return;
    }
    const DatenbankStatus s = postgresStatus(e.nativeErrorCode(), e.type());
    if (s == DatenbankStatus::NichtZuOeffnen)
        nichtErreichbar(grund.trimmed());
    else
        setzen(s, grund.trimmed());
}

void Datenbank::nichtErreichbar(const QString &grund)
{
    {
        const QMutexLocker sperre(&gServerSperre);
        gNichtErreichbar.insert(serverSchluessel(m_ort), {QDateTime::currentMSecsSinceEpoch(), grund});
    }
    setzen(DatenbankStatus::NichtZuOeffnen, grund);
}

void Datenbank::setzen(DatenbankStatus s, const QString &grund, int stand)
{
    m_status = s;
    const QString ort = m_ort.anzeige();
    switch (s) {
    case DatenbankStatus::Ok: m_meldung.clear(); break;
    case DatenbankStatus::KeinTreiber:
        m_meldung = LadeText(text::DatenbankKeinTreiber).arg(m_ort.treiber, treiberPaket(m_ort.treiber));
        break;
    case DatenbankStatus::NichtZuOeffnen: m_meldung = LadeText(text::DatenbankNichtZuOeffnen).arg(ort, grund); break;
    case DatenbankStatus::Gesperrt: m_meldung = LadeText(text::DatenbankGesperrt).arg(ort, grund); break;
    case DatenbankStatus::NurLesbar: m_meldung = LadeText(text::DatenbankNurLesbar).arg(ort, grund); break;
    case DatenbankStatus::Beschaedigt: m_meldung = LadeText(text::DatenbankBeschaedigt).arg(ort, grund); break;
    case DatenbankStatus::NeuererStand:
        m_meldung = LadeText(text::DatenbankNeuererStand).arg(ort).arg(stand).arg(schemaStand());
        break;
    case DatenbankStatus::Fehler: m_meldung = LadeText(text::DatenbankFehler).arg(ort, grund); break;
    case DatenbankStatus::Anmeldung: m_meldung = LadeText(text::ServerAnmeldungAbgelehnt).arg(ort, grund); break;
    case DatenbankStatus::KeinRecht: m_meldung = LadeText(text::ServerKeinRecht).arg(ort, grund); break;
    }
}

} // namespace tad
