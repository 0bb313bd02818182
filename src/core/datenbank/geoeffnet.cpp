/*
 * Records in the table geoeffnet which program run has which settings file open, and finds the
 * rows of other runs. Anwesenheit drives it: oeffnen removes the run's previous row, looks for
 * others, writes its own row and starts the timer, whose ticks renew the heartbeat until
 * schliessen deletes the row. Opening, tick and closing each make a connection of their own that
 * ends with the call, and a database that is not ready just skips the step.
 */
#include "geoeffnet.h"
#include "journal.h"
#include "programmlauf.h"
#include "registerort.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QSqlQuery>
#include <QStringList>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>

namespace tad {

QList<Oeffnung> andereOeffnungen(Datenbank &db, const QString &datei, const QString &sitzung, bool *ok)
{
    QList<Oeffnung> out;
    const qint64 jetzt = db.jetzt();
    *ok = jetzt != 0;
    // 0 means the clock could not be read. Going on would compare heartbeats with a negative time
    // and show every row as open, however old.
    if (!*ok)
        return out;
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT datei, techniker, rechner, programm, seit, sitzung, lauf FROM geoeffnet"
                             " WHERE datei = ? AND sitzung <> ? AND herzschlag > ? ORDER BY seit"));
    q.addBindValue(dateiSchluessel(datei));
    q.addBindValue(sitzung);
    // Strictly newer than five minutes: with now at 1000000 ms a heartbeat of 700001 counts, one
    // of 700000 does not.
    q.addBindValue(jetzt - kGeoeffnetAblaufMs);
    *ok = db.ausfuehren(q);
    // Collected first and deleted after the loop, so that no delete runs while the result is still
    // being read.
    QStringList beendet;
    while (*ok && q.next()) {
        if (laufBeendet(q.value(6).toString())) {
            beendet << q.value(5).toString();
            continue;
        }
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    QDateTime::fromMSecsSinceEpoch(q.value(4).toLongLong())});
    }
    // What such a run left is nobody's: gone for every later look too.
    for (const QString &s : std::as_const(beendet))
        oeffnungBeenden(db, s);
    return out;
}

bool oeffnungMelden(Datenbank &db, const QString &datei, const QString &sitzung)
{
    const qint64 jetzt = db.jetzt();
    if (jetzt == 0)
        return false;
    // The row anew, or its heartbeat: a server that was away meanwhile
    // gets it back.
    QSqlQuery q = db.abfrage();
    // A conflict renews the heartbeat alone, so seit keeps the time at which the row was first
    // made.
    q.prepare(QStringLiteral("INSERT INTO geoeffnet (sitzung, datei, techniker, rechner, programm, lauf, seit, herzschlag)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                             " ON CONFLICT (sitzung, datei) DO UPDATE SET herzschlag = excluded.herzschlag"));
    for (const QString &t :
         {sitzung, dateiSchluessel(datei), technikerName(), QSysInfo::machineHostName(), programmName(), laufKennung()})
        q.addBindValue(t.isNull() ? QStringLiteral("") : t);
    q.addBindValue(jetzt);
    q.addBindValue(jetzt);
    return db.ausfuehren(q);
}

bool oeffnungBeenden(Datenbank &db, const QString &sitzung)
{
    QSqlQuery q = db.abfrage();
    q.prepare(QStringLiteral("DELETE FROM geoeffnet WHERE sitzung = ?"));
    q.addBindValue(sitzung);
    return db.ausfuehren(q);
}

QString oeffnungText(const Oeffnung &o)
{
    const QString wo = o.programm.isEmpty() ? o.rechner : QStringLiteral("%1, %2").arg(o.rechner, o.programm);
    return LadeText(text::AnlageAuchGeoeffnet).arg(o.techniker, wo, o.seit.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

Anwesenheit::Anwesenheit() : m_sitzung(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_takt.setInterval(kHerzschlagMs);
    connect(&m_takt, &QTimer::timeout, this, &Anwesenheit::herzschlag);
}

Anwesenheit::~Anwesenheit() { schliessen(); }

QList<Oeffnung> Anwesenheit::oeffnen(const QString &datei)
{
    // Must come before the new row is written, because it deletes by session, whatever the file.
    schliessen();
    QList<Oeffnung> andere;
    if (datei.isEmpty())
        return andere;
    m_datei = datei;
    Datenbank db(registerOrt());
    bool ok = db.bereit();
    if (ok)
        andere = andereOeffnungen(db, datei, m_sitzung, &ok);
    // Asked again, because a failed query above takes its failure over into the status.
    if (db.bereit())
        oeffnungMelden(db, datei, m_sitzung);
    // Started even without a database: the first tick that reaches it writes the missing row, with
    // seit from then.
    m_takt.start();
    return andere;
}

void Anwesenheit::schliessen()
{
    m_takt.stop();
    // No file open means no row to delete, so the destructor after an explicit close makes no
    // connection.
    if (m_datei.isEmpty())
        return;
    m_datei.clear();
    Datenbank db(registerOrt());
    if (db.bereit())
        oeffnungBeenden(db, m_sitzung);
}

void Anwesenheit::herzschlag()
{
    Datenbank db(registerOrt());
    if (db.bereit())
        oeffnungMelden(db, m_datei, m_sitzung);
}

} // namespace tad
