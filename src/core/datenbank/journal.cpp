#include "journal.h"
#include "core/model/stringtabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>

#include <array>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tad {

namespace {

// The stored name of each kind (never translated) and its text.
struct Vorgangsname {
    Vorgang v;
    const char *name;
    int text;
};
constexpr std::array<Vorgangsname, 5> kVorgaenge{{
    {Vorgang::Programmieren, "programmieren", 4520},
    {Vorgang::Pruefen, "pruefen", 4521},
    {Vorgang::Ruecklesen, "ruecklesen", 4522},
    {Vorgang::Vergleichen, "vergleichen", 4523},
    {Vorgang::Fernprogrammieren, "fern", 4524},
}};

const Vorgangsname &vorgangsname(Vorgang v)
{
    for (const Vorgangsname &n : kVorgaenge)
        if (n.v == v)
            return n;
    return kVorgaenge.front();
}

Vorgang vorgangAus(const QString &name)
{
    for (const Vorgangsname &n : kVorgaenge)
        if (name == QLatin1String(n.name))
            return n.v;
    return Vorgang::Programmieren;
}

QString anmeldename()
{
#ifdef Q_OS_UNIX
    if (const passwd *p = ::getpwuid(::geteuid()); p && p->pw_name)
        return QString::fromLocal8Bit(p->pw_name);
#endif
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}

constexpr const char *kSpalten =
    "id, zeit, vorgang, erledigt, meldung, stufe, datei, bezeichnung, sicherung, programm, techniker, rechner";

Journaleintrag eintragAus(const QSqlQuery &q)
{
    Journaleintrag e;
    e.id = q.value(0).toString();
    e.zeit = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong());
    e.u.vorgang = vorgangAus(q.value(2).toString());
    e.u.erledigt = q.value(3).toInt() != 0;
    e.u.meldung = q.value(4).toString();
    e.u.stufe = q.value(5).toInt();
    e.u.datei = q.value(6).toString();
    e.u.bezeichnung = q.value(7).toString();
    e.u.sicherung = q.value(8).toString();
    e.programm = q.value(9).toString();
    e.techniker = q.value(10).toString();
    e.rechner = q.value(11).toString();
    return e;
}

QList<Journaleintrag> eintraegeAus(QSqlQuery &q)
{
    QList<Journaleintrag> out;
    while (q.next())
        out.append(eintragAus(q));
    return out;
}

} // namespace

Journaleintrag journaleintrag(const Uebertragung &u)
{
    Journaleintrag e;
    e.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    e.zeit = QDateTime::currentDateTime();
    e.u = u;
    if (!e.u.datei.isEmpty())
        e.u.datei = dateiSchluessel(e.u.datei);
    e.u.bezeichnung = e.u.bezeichnung.trimmed();
    e.programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    e.techniker = anmeldename();
    e.rechner = QSysInfo::machineHostName();
    return e;
}

QString journalEintragen(const Uebertragung &u, const Datenbankort &ort)
{
    const Journaleintrag e = journaleintrag(u);
    Datenbank db(ort);
    if (db.bereit())
        eintragSpeichern(db, e);
    return db.meldung();
}

bool eintragSpeichern(Datenbank &db, const Journaleintrag &e)
{
    QSqlQuery q = db.abfrage();
    q.prepare(QStringLiteral("INSERT INTO journal (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                             " ON CONFLICT (id) DO NOTHING")
                  .arg(QLatin1String(kSpalten)));
    // The text columns are NOT NULL: a text never set is stored empty.
    const auto text = [](const QString &t) { return t.isNull() ? QStringLiteral("") : t; };
    q.addBindValue(e.id);
    q.addBindValue(e.zeit.toMSecsSinceEpoch());
    q.addBindValue(QString::fromLatin1(vorgangsname(e.u.vorgang).name));
    q.addBindValue(e.u.erledigt ? 1 : 0);
    q.addBindValue(text(e.u.meldung));
    q.addBindValue(e.u.stufe);
    for (const QString &t : {e.u.datei, e.u.bezeichnung, e.u.sicherung, e.programm, e.techniker, e.rechner})
        q.addBindValue(text(t));
    return db.ausfuehren(q);
}

QList<Journaleintrag> journalDerAnlage(Datenbank &db, const QString &datei, const QString &bezeichnung, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM journal WHERE datei = ? OR (datei = '' AND bezeichnung = ?)"
                             " ORDER BY zeit DESC")
                  .arg(QLatin1String(kSpalten)));
    q.addBindValue(dateiSchluessel(datei));
    q.addBindValue(bezeichnung.trimmed());
    *ok = db.ausfuehren(q);
    return *ok ? eintraegeAus(q) : QList<Journaleintrag>();
}

QStringList sicherungenImJournal(Datenbank &db, const QString &bezeichnung, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT sicherung FROM journal WHERE bezeichnung = ? AND sicherung <> ''"));
    q.addBindValue(bezeichnung.trimmed());
    QStringList out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next())
        out << q.value(0).toString();
    return out;
}

QHash<QString, Journaleintrag> letzteUebertragungen(Datenbank &db, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM journal j JOIN (SELECT datei AS d, MAX(zeit) AS z FROM journal"
                             " WHERE datei <> '' GROUP BY datei) l ON j.datei = l.d AND j.zeit = l.z")
                  .arg(QString::fromLatin1(kSpalten).replace(QStringLiteral(", "), QStringLiteral(", j.")).prepend(QStringLiteral("j."))));
    QHash<QString, Journaleintrag> out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next()) {
        Journaleintrag e = eintragAus(q);
        out.insert(e.u.datei, std::move(e));   // two in the same ms: either is the last
    }
    return out;
}

Journalstand journalStand(Datenbank &db, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COUNT(*), MAX(zeit) FROM journal"));
    Journalstand s;
    *ok = db.ausfuehren(q) && q.next();
    if (*ok) {
        s.anzahl = q.value(0).toLongLong();
        s.bis = q.value(1).toLongLong();
    }
    return s;
}

QString dateiSchluessel(const QString &pfad)
{
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonisch;
}

QString vorgangText(Vorgang v) { return LadeText(vorgangsname(v).text); }

} // namespace tad
