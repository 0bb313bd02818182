#pragma once
// PostgreSQL for the tests of the register and the journal. The test
// command starts one server for all of them (scripts/mit-postgres.sh) and
// names it in TAD_TEST_POSTGRES; a test run with TAD_TEST_MOTOR=postgres
// keeps its database there (testOrt), in a database of its own process,
// emptied for each test. EigenerServer is a cluster of one test's own, for
// the tests that stop the server in the middle of their work.

#include "ohnerechte.h"
#include "core/datenbank/datenbank.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace tad::test {

struct Serveradresse {
    QString host;
    int port = 0;
    QString benutzer;
    QString passwort;
};

// The shared server of the test command, when it names one.
inline std::optional<Serveradresse> testServer()
{
    const QString text = qEnvironmentVariable("TAD_TEST_POSTGRES");
    if (text.isEmpty())
        return std::nullopt;
    Serveradresse a;
    for (const QString &teil : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString schluessel = teil.section(QLatin1Char('='), 0, 0), wert = teil.section(QLatin1Char('='), 1);
        if (schluessel == QLatin1String("host"))
            a.host = wert;
        else if (schluessel == QLatin1String("port"))
            a.port = wert.toInt();
        else if (schluessel == QLatin1String("user"))
            a.benutzer = wert;
        else if (schluessel == QLatin1String("password"))
            a.passwort = wert;
    }
    return a;
}

// Whether this run keeps the register on the server (the ctest entries
// named *_postgres).
inline bool aufServer() { return qEnvironmentVariable("TAD_TEST_MOTOR") == QLatin1String("postgres"); }

// A run against the server without one (ctest started by hand, not
// through the test command) is skipped, as ctest's SKIP_RETURN_CODE says,
// before any test runs.
inline const bool kServerGeprueft = [] {
    if (aufServer() && !testServer()) {
        std::fprintf(stderr, "TAD_TEST_POSTGRES names no server: run the tests through scripts/test.sh\n");
        std::_Exit(77);
    }
    return true;
}();

// A statement as the server's superuser in database db; false with the
// reason when it failed.
inline bool alsVerwalter(const Serveradresse &a, const QString &db, const QString &sql, QString *fehler = nullptr)
{
    static int n = 0;
    const QString name = QStringLiteral("verwalter-%1").arg(++n);
    bool ok = false;
    {
        QSqlDatabase v = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        v.setHostName(a.host);
        v.setPort(a.port);
        v.setUserName(a.benutzer);
        v.setPassword(a.passwort);
        v.setDatabaseName(db);
        v.setConnectOptions(QStringLiteral("connect_timeout=10"));
        ok = v.open();
        QSqlQuery q(v);
        ok = ok && q.exec(QStringLiteral("SET client_min_messages = warning")) && q.exec(sql);
        if (!ok && fehler)
            *fehler = (q.lastError().isValid() ? q.lastError() : v.lastError()).text();
        v.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The location of database db on a server as the tests' superuser, its
// password given for this run as the program's dialog would.
inline Datenbankort alsVerwalterOrt(const Serveradresse &a, const QString &db)
{
    Datenbankort o = serverOrt(a.host, a.port, db, a.benutzer);
    serverPasswortSetzen(o, a.passwort);
    return o;
}

// The database of this process on the shared server, made at the first
// call and emptied at each: every table gone, as a new database is.
inline Datenbankort leereServerDatenbank()
{
    const std::optional<Serveradresse> a = testServer();
    if (!a)
        qFatal("TAD_TEST_POSTGRES names no server: run the tests through scripts/test.sh");
    static const QString name = QStringLiteral("tad_%1_%2").arg(::getpid()).arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    static bool angelegt = false;
    QString fehler;
    if (!angelegt && !alsVerwalter(*a, QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name), &fehler))
        qFatal("cannot make the test database: %s", qPrintable(fehler));
    angelegt = true;
    if (!alsVerwalter(*a, name, QStringLiteral("DROP SCHEMA public CASCADE; CREATE SCHEMA public"), &fehler))
        qFatal("cannot empty the test database: %s", qPrintable(fehler));
    return alsVerwalterOrt(*a, name);
}

// A role of its own on the shared server (its name unique in the whole
// cluster, which every test process shares) that logs in with passwort
// and may use and add to database db's schema; rechte: statements granting more,
// with %1 for the role. Empty when it could not be made.
inline QString rolleMitPasswort(const QString &db, const QString &passwort, const QString &rechte = QString())
{
    static int n = 0;
    const QString rolle = QStringLiteral("techniker_%1_%2").arg(::getpid()).arg(++n);
    QString sql = QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'; GRANT ALL ON SCHEMA public TO %1").arg(rolle, passwort);
    if (!rechte.isEmpty())
        sql += QStringLiteral("; ") + QString(rechte).replace(QStringLiteral("%1"), rolle);
    const std::optional<Serveradresse> a = testServer();
    return a && alsVerwalter(*a, db, sql) ? rolle : QString();
}

// The register of a test: the SQLite file given, or on a run against the
// server a fresh database there.
inline Datenbankort testOrt(const QString &sqliteDatei)
{
    return aufServer() ? leereServerDatenbank() : sqliteOrt(sqliteDatei);
}

// A program's folder (TAD_PROGRAMMORDNER) whose settings choose the server
// database ort, as a technician's laptop has them, and the password in a
// password file of its own, as the technician keeps it: a child started
// with the environment of programmUmgebung finds both.
inline void serverEinstellungen(const QString &ordner, const Datenbankort &ort, const QString &passwort)
{
    const QString ini = QDir(ordner).filePath(QStringLiteral("tad-remote.ini"));
    if (!profilSchreiben(ini, {einstellung::RegisterAufServer.eintrag(true), einstellung::ServerHost.eintrag(ort.host),
                               einstellung::ServerPort.eintrag(ort.port), einstellung::ServerDatenbank.eintrag(ort.name),
                               einstellung::ServerBenutzer.eintrag(ort.benutzer)}))
        qFatal("cannot write %s", qPrintable(ini));
    const auto feld = [](QString t) { return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char(':'), QStringLiteral("\\:")); };
    QFile f(QDir(ordner).filePath(QStringLiteral("pgpass")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(QStringList{feld(ort.host), QString::number(ort.port), feld(ort.name), feld(ort.benutzer), feld(passwort)}
                       .join(QLatin1Char(':'))
                       .toUtf8()
                   + '\n')
               < 0)
        qFatal("cannot write the password file");
}
inline QProcessEnvironment programmUmgebung(const QString &ordner)
{
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("TAD_PROGRAMMORDNER"), ordner);
    u.insert(QStringLiteral("PGPASSFILE"), QDir(ordner).filePath(QStringLiteral("pgpass")));
    return u;
}

// A port nobody listens at now (the kernel's choice).
inline int freierPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &laenge) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// A cluster of one test's own, made with the server's programs named in
// TAD_TEST_POSTGRES_BIN, run as nobody when the test runs as root (the
// server refuses root). Stopped and removed with the object.
class EigenerServer {
public:
    EigenerServer()
        : m_ordner((::getuid() == 0 ? QStringLiteral("/tmp") : QDir::tempPath()) + QStringLiteral("/tad-server-XXXXXX"))
    {
        m_bin = qEnvironmentVariable("TAD_TEST_POSTGRES_BIN");
        m_passwort = QUuid::createUuid().toString(QUuid::Id128);
        if (m_bin.isEmpty() || !m_ordner.isValid())
            return;
        if (::getuid() == 0 && ::chown(QFile::encodeName(m_ordner.path()).constData(), kNiemand, kNiemand) != 0)
            return;
        const QString pwdatei = m_ordner.filePath(QStringLiteral("passwort"));
        QFile f(pwdatei);
        if (!f.open(QIODevice::WriteOnly) || f.write(m_passwort.toUtf8() + '\n') < 0)
            return;
        f.close();
        if (::getuid() == 0 && ::chown(QFile::encodeName(pwdatei).constData(), kNiemand, kNiemand) != 0)
            return;
        m_bereit = lauf(QStringLiteral("initdb"), {QStringLiteral("-D"), daten(), QStringLiteral("-U"), QStringLiteral("tad_test"),
                                                   QStringLiteral("--pwfile=") + pwdatei, QStringLiteral("--auth=scram-sha-256"),
                                                   QStringLiteral("--no-locale"), QStringLiteral("-E"), QStringLiteral("UTF8")});
        QFile::remove(pwdatei);
    }
    ~EigenerServer() { stoppen(); }
    EigenerServer(const EigenerServer &) = delete;
    EigenerServer &operator=(const EigenerServer &) = delete;

    bool bereit() const { return m_bereit; }
    // Starts it (again at the same port after a stop).
    bool starten()
    {
        if (!m_bereit)
            return false;
        for (int versuch = 0; versuch < 10; ++versuch) {
            if (m_port == 0 || versuch > 0)
                m_port = freierPort();
            if (lauf(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), daten(), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                      QStringLiteral("-l"), m_ordner.filePath(QStringLiteral("server.log")), QStringLiteral("-o"),
                      QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -c unix_socket_directories= -c fsync=off").arg(m_port),
                      QStringLiteral("start")})) {
                m_laeuft = true;
                return true;
            }
            if (m_laeuftSchon)
                break;
        }
        return false;
    }
    // Stops it at once, as a server that is switched off: connections
    // break in the middle of what they do.
    void stoppen()
    {
        if (m_laeuft)
            lauf(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), daten(), QStringLiteral("-m"), QStringLiteral("immediate"),
                                            QStringLiteral("stop")});
        m_laeuft = false;
        m_laeuftSchon = true;   // a restart keeps its port
    }
    Serveradresse adresse() const { return {QStringLiteral("127.0.0.1"), m_port, QStringLiteral("tad_test"), m_passwort}; }

private:
    QString daten() const { return m_ordner.filePath(QStringLiteral("daten")); }
    bool lauf(const QString &programm, const QStringList &argumente)
    {
        QProcess p;
        p.setChildProcessModifier(OhneGeraeterechte::kindProzess);
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(QDir(m_bin).filePath(programm), argumente);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning("%s: %s%s", qPrintable(programm), p.readAllStandardOutput().constData(), p.readAllStandardError().constData());
        return ok;
    }

    QTemporaryDir m_ordner;
    QString m_bin, m_passwort;
    int m_port = 0;
    bool m_bereit = false, m_laeuft = false, m_laeuftSchon = false;
};

} // namespace tad::test
