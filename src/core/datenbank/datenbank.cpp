#include "datenbank.h"
#include "schema.h"
#include "core/model/benutzerordner.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tad {

namespace {

const QString kSqlite = QStringLiteral("QSQLITE");
// The row of tad_schema that holds the stand.
const QString kSchemaName = QStringLiteral("register");

std::atomic<int> gWartezeit{3000};
std::atomic<int> gVerbindungen{0};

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

Datenbankort lokaleDatenbank()
{
    const QString ordner = benutzerDatenOrdner();
    return {kSqlite, ordner.isEmpty() ? QString() : QDir(ordner).filePath(QStringLiteral("register.sqlite"))};
}

int schemaStand() { return schemaSchritte().back().stand; }

void Datenbank::wartezeitSetzen(int ms) { gWartezeit = ms; }

Datenbank::Datenbank(const Datenbankort &ort)
    : m_ort(ort), m_name(QStringLiteral("tad-%1").arg(++gVerbindungen))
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
    m_db = QSqlDatabase::addDatabase(m_ort.treiber, m_name);
    const bool sqlite = m_ort.treiber == kSqlite;
    // No per-user folder (no home): no database file anywhere else.
    if (sqlite && m_ort.datei.isEmpty()) {
        setzen(DatenbankStatus::NichtZuOeffnen, meldungKeinHeimatordner());
        return;
    }
    if (sqlite) {
        sqliteDateiVorbereiten(m_ort.datei);
        m_db.setDatabaseName(m_ort.datei);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(gWartezeit.load()));
    }
    if (!m_db.open()) {
        fehlerUebernehmen(m_db.lastError());
        return;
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

int Datenbank::gespeicherterStand(bool *ok)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT stand FROM tad_schema WHERE name = ?"));
    q.addBindValue(kSchemaName);
    *ok = ausfuehren(q);
    return *ok && q.next() ? q.value(0).toInt() : 0;
}

bool Datenbank::sperrenZumUmbau()
{
    // Two programs that find no schema at once must not both create it:
    // the first to lock builds it, the second then finds it built.
    if (m_ort.treiber == kSqlite)
        return ausfuehren(QStringLiteral("BEGIN IMMEDIATE"))
               && ausfuehren(QStringLiteral(
                   "CREATE TABLE IF NOT EXISTS tad_schema (name VARCHAR(40) PRIMARY KEY, stand INTEGER NOT NULL)"));
    if (!ausfuehren(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS tad_schema (name VARCHAR(40) PRIMARY KEY, stand INTEGER NOT NULL)")))
        return false;
    if (!beginnen())
        return false;
    return ausfuehren(QStringLiteral("LOCK TABLE tad_schema IN EXCLUSIVE MODE"));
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
        return ausfuehren(QStringLiteral("BEGIN IMMEDIATE"));
    if (m_db.transaction())
        return true;
    fehlerUebernehmen(m_db.lastError());
    return false;
}

bool Datenbank::abschliessen() { return ausfuehren(QStringLiteral("COMMIT")); }

void Datenbank::verwerfen()
{
    // Nothing to take back is no fault; the status keeps the reason why.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

void Datenbank::fehlerUebernehmen(const QSqlError &e)
{
    const QString grund = e.driverText().isEmpty() ? e.databaseText()
                          : e.databaseText().isEmpty() ? e.driverText()
                                                       : e.databaseText();
    DatenbankStatus s = DatenbankStatus::Fehler;
    if (m_ort.treiber == kSqlite)
        s = sqliteStatus(e.nativeErrorCode().toInt());
    else if (e.type() == QSqlError::ConnectionError)
        s = DatenbankStatus::NichtZuOeffnen;
    setzen(s, grund);
}

void Datenbank::setzen(DatenbankStatus s, const QString &grund, int stand)
{
    m_status = s;
    const QString ort = m_ort.datei;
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
    }
}

} // namespace tad
