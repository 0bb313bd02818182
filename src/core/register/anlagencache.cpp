/*
 * Stores register rows as byte values in the table anlagen, either as the cache of a database or
 * as the local copy of a server's register. cacheLesen hands out the rows it can decode and leaves
 * it to the caller to compare size, time and stand. Writes run in transactions that are discarded
 * on failure, so a change goes in whole or not at all. kopieSchreiben builds on both and adds the
 * journal entries and the time that kopieVon reads back.
 */
#include "anlagencache.h"
#include "anlagenbytes.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace tad {

namespace {

// The text columns are NOT NULL: a text never set is stored empty.
QString text(const QString &t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

QHash<QString, Cachezeile> cacheLesen(Datenbank &db, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT pfad, groesse, geaendert, pruefstand, zeile FROM anlagen"));
    QHash<QString, Cachezeile> out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next()) {
        Cachezeile z;
        Anlage &a = z.anlage;
        // A row of another form, or of another kind than the program
        // knows, is read again.
        if (!anlageAusBytes(q.value(4).toByteArray(), a) || a.art > Dateiart::Unzulaessig)
            continue;
        a.pfad = q.value(0).toString();
        a.groesse = q.value(1).toLongLong();
        a.geaendert = q.value(2).toLongLong();
        z.stand = q.value(3).toString();
        out.insert(a.pfad, std::move(z));
    }
    return out;
}

bool cacheSchreiben(Datenbank &db, const QList<Anlage> &neu, const QString &stand, const QStringList &weg)
{
    if (neu.isEmpty() && weg.isEmpty())
        return true;
    if (!db.beginnen())
        return false;
    QSqlQuery q = db.abfrage();
    // One statement serves new and known files: a path already stored has its other columns
    // overwritten. The values below are bound by position, in the order of the columns.
    bool ok = q.prepare(QStringLiteral(
        "INSERT INTO anlagen (pfad, groesse, geaendert, pruefstand, zeile) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (pfad) DO UPDATE SET groesse = excluded.groesse, geaendert = excluded.geaendert,"
        " pruefstand = excluded.pruefstand, zeile = excluded.zeile"));
    for (const Anlage &a : neu) {
        if (!ok)
            break;
        q.addBindValue(text(a.pfad));
        q.addBindValue(a.groesse);
        q.addBindValue(a.geaendert);
        q.addBindValue(text(stand));
        q.addBindValue(anlageAlsBytes(a));
        ok = db.ausfuehren(q);
    }
    QSqlQuery loeschen = db.abfrage();
    ok = ok && loeschen.prepare(QStringLiteral("DELETE FROM anlagen WHERE pfad = ?"));
    for (const QString &pfad : weg) {
        if (!ok)
            break;
        loeschen.addBindValue(pfad);
        ok = db.ausfuehren(loeschen);
    }
    if (ok && db.abschliessen())
        return true;
    // Also reached when the commit itself fails.
    db.verwerfen();
    return false;
}

bool kopieSchreiben(Datenbank &lokal, const Datenbankort &server, const QList<Anlage> &zeilen, const QString &stand,
                    const QHash<QString, Journaleintrag> &letzte, qint64 zeit)
{
    bool ok = false;
    const QHash<QString, Cachezeile> alt = cacheLesen(lokal, &ok);
    if (!ok)
        return false;
    QList<Anlage> neu;
    for (const Anlage &a : zeilen) {
        // Rows that hold nothing read from the file now are passed over, so what the copy already
        // has of such a file stays.
        if (a.art == Dateiart::OrdnerFehlt || a.art == Dateiart::NichtLesbar || a.ausKopie)
            continue;
        const auto c = alt.constFind(a.pfad);
        if (c == alt.cend() || c->stand != stand || c->anlage.groesse != a.groesse || c->anlage.geaendert != a.geaendert
            || c->anlage.art != a.art)
            neu << a;
    }
    // An entry the copy holds as its file's newest is in it already.
    const QHash<QString, Journaleintrag> kopiert = letzteUebertragungen(lokal, &ok);
    // cacheSchreiben commits a transaction of its own, so it has to be done before beginnen opens
    // the next one for the entries and the time.
    if (!ok || !cacheSchreiben(lokal, neu, stand, {}) || !lokal.beginnen())
        return false;
    // An entry goes in when the copy has none for the file or one with another id; the first
    // failure ends the loop.
    for (auto e = letzte.cbegin(); ok && e != letzte.cend(); ++e)
        if (const auto k = kopiert.constFind(e.key()); k == kopiert.cend() || k->id != e->id)
            ok = eintragSpeichern(lokal, *e);
    QSqlQuery q = lokal.abfrage();
    // The time shares the transaction with the entries, so kopieVon names a new time only once
    // rows and entries are in.
    ok = ok && q.prepare(QStringLiteral("INSERT INTO kopie (ort, zeit) VALUES (?, ?) ON CONFLICT (ort) DO UPDATE SET zeit = excluded.zeit"));
    q.addBindValue(server.anzeige());
    q.addBindValue(zeit);
    ok = ok && lokal.ausfuehren(q);
    if (ok && lokal.abschliessen())
        return true;
    lokal.verwerfen();
    return false;
}

QDateTime kopieVon(Datenbank &lokal, const Datenbankort &server)
{
    QSqlQuery q = lokal.abfrage();
    q.prepare(QStringLiteral("SELECT zeit FROM kopie WHERE ort = ?"));
    q.addBindValue(server.anzeige());
    // A failed query and a server without a copy look the same to the caller: an invalid time.
    if (!lokal.ausfuehren(q) || !q.next())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong());
}

} // namespace tad
