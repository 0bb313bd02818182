/*
 * Stores transfers as rows, in the journal or in the queue for a server, and reads them back.
 * journaleintrag completes a transfer to an entry, eintragAblegen picks the database and table,
 * and eintragSpeichern writes the row and, for a journal entry with a file, that file's row in
 * letzte. Entries for a server wait in the local queue until alsGesendetVermerken moves them into
 * the local journal. Writing and reading share one column list, whose order ties the bound values
 * to the positions read. The queries report failure through ok; an empty result alone does not
 * tell it from having no entries.
 */
#include "journal.h"
#include "abgleich.h"
#include "programmlauf.h"
#include "registerort.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>

#include <array>


namespace tad {

namespace {

// The stored name of each kind (never translated) and its text.
struct Vorgangsname {
    Vorgang v;
    const char *name;
    int text;
};
// The names are what the rows hold: after changing one, vorgangAus no longer recognises existing
// rows and reads them as Programmieren. The first element is also the fallback of vorgangsname.
constexpr std::array<Vorgangsname, 5> kVorgaenge{{
    {Vorgang::Programmieren, "programmieren", text::VorgangProgrammiert},
    {Vorgang::Pruefen, "pruefen", text::VorgangGeprueft},
    {Vorgang::Ruecklesen, "ruecklesen", text::VorgangZurueckgelesen},
    {Vorgang::Vergleichen, "vergleichen", text::VorgangVerglichen},
    {Vorgang::Fernprogrammieren, "fern", text::VorgangFernProgrammiert},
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

QLatin1String tabelle(Ablage a)
{
    return a == Ablage::Journal ? QLatin1String("journal") : QLatin1String("warteschlange");
}

// The order is binding: eintragAus reads positions 0 to 11 and zeileSpeichern binds in the same
// order, against the twelve placeholders of einfuegen. The separator must stay a comma and one
// blank, because kAlsLetzte splits at it and letzteUebertragungen replaces it.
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

// An entry into the table of an Ablage (once), and as the newest of its
// file where it is newer than the one there.
QString einfuegen(QLatin1String tabelle, const QString &konflikt)
{
    return QStringLiteral("INSERT INTO %2 (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT %3")
        .arg(QLatin1String(kSpalten), tabelle, konflikt);
}
const QString kInsJournal = einfuegen(tabelle(Ablage::Journal), QStringLiteral("(id) DO NOTHING"));
const QString kInDieWarteschlange = einfuegen(tabelle(Ablage::Warteschlange), QStringLiteral("(id) DO NOTHING"));
// Builds the update list from the columns except datei, on which the conflict arises: id =
// excluded.id, zeit = excluded.zeit and so on. The condition makes the order of arrival
// irrelevant: with a time of 2000 stored, an entry of 1500 that comes late changes nothing, nor
// does another of 2000, and the statement still succeeds.
const QString kAlsLetzte = [] {
    QString neu;
    for (const QString &s : QString::fromLatin1(kSpalten).split(QStringLiteral(", ")))
        if (s != QLatin1String("datei"))
            neu += (neu.isEmpty() ? QString() : QStringLiteral(", ")) + s + QStringLiteral(" = excluded.") + s;
    return einfuegen(QLatin1String("letzte"),
                     QStringLiteral("(datei) DO UPDATE SET %1 WHERE excluded.zeit > letzte.zeit").arg(neu));
}();

// An entry as a row of a table with the journal's columns, by the
// statement sql (one of those above).
bool zeileSpeichern(Datenbank &db, const Journaleintrag &e, const QString &sql)
{
    QSqlQuery q = db.abfrage();
    q.prepare(sql);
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

} // namespace

Journaleintrag journaleintrag(const Uebertragung &u)
{
    Journaleintrag e;
    e.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    e.zeit = QDateTime::currentDateTime();
    e.u = u;
    // An empty file stays empty, because journalDerAnlage finds entries without a file by exactly
    // that.
    if (!e.u.datei.isEmpty())
        e.u.datei = dateiSchluessel(e.u.datei);
    // Trimmed here as in the queries, which compare the designation exactly.
    e.u.bezeichnung = e.u.bezeichnung.trimmed();
    e.programm = programmName();
    e.techniker = technikerName();
    e.rechner = QSysInfo::machineHostName();
    return e;
}

QString journalEintragen(const Uebertragung &u) { return journalEintragen(u, registerOrt()); }

QString journalEintragen(const Uebertragung &u, const Datenbankort &ort) { return eintragAblegen(journaleintrag(u), ort); }

// The message returned is that of the database written to. For a server this is the local one, so
// a server out of reach is not reported here.
QString eintragAblegen(const Journaleintrag &e, const Datenbankort &ort)
{
    // An entry for a server is on this machine before anything travels:
    // a server that is gone, or goes in the middle, loses nothing.
    Datenbank db(ort.istServer() ? lokaleDatenbank() : ort);
    if (db.bereit() && eintragSpeichern(db, e, ort.istServer() ? Ablage::Warteschlange : Ablage::Journal)
        && ort.istServer())
        abgleich().anstossen(ort);
    return db.meldung();
}

bool eintragSpeichern(Datenbank &db, const Journaleintrag &e, Ablage ablage)
{
    // An entry of a file in the journal is also that file's newest, where
    // it is newer than the one there: in the same change, so that no entry
    // is in the journal without it.
    const bool letzte = ablage == Ablage::Journal && !e.u.datei.isEmpty();
    // A change the caller has open is joined, not nested: alsGesendetVermerken begins one around
    // many entries, and its commit or rollback must cover these rows too.
    const bool eigeneAenderung = letzte && !db.inAenderung();
    if (eigeneAenderung && !db.beginnen())
        return false;
    // An id already in the journal counts as success, so the row in letzte is tried then as well;
    // its time condition protects a newer one.
    const bool ok = zeileSpeichern(db, e, ablage == Ablage::Journal ? kInsJournal : kInDieWarteschlange)
                    && (!letzte || zeileSpeichern(db, e, kAlsLetzte));
    // Nothing to end here: either a single statement stood alone, or the change is the caller's,
    // who must discard it on false.
    if (!eigeneAenderung)
        return ok;
    if (ok && db.abschliessen())
        return true;
    db.verwerfen();
    return false;
}

QList<Journaleintrag> journalDerAnlage(Datenbank &db, const QString &datei, const QString &bezeichnung, bool *ok,
                                       Ablage ablage)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    // The designation counts only for rows without a file, so entries of another file with the
    // same designation stay out.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE datei = ? OR (datei = '' AND bezeichnung = ?)"
                             " ORDER BY zeit DESC")
                  .arg(QLatin1String(kSpalten), tabelle(ablage)));
    q.addBindValue(dateiSchluessel(datei));
    q.addBindValue(bezeichnung.trimmed());
    *ok = db.ausfuehren(q);
    return *ok ? eintraegeAus(q) : QList<Journaleintrag>();
}

QStringList sicherungenImJournal(Datenbank &db, const QString &bezeichnung, bool *ok, Ablage ablage)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    // One result for each entry: a backup named by two entries appears twice.
    q.prepare(QStringLiteral("SELECT sicherung FROM %1 WHERE bezeichnung = ? AND sicherung <> ''").arg(tabelle(ablage)));
    q.addBindValue(bezeichnung.trimmed());
    QStringList out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next())
        out << q.value(0).toString();
    return out;
}

// For the queue, the inner select finds the greatest time of each file and the join fetches the
// rows that have it. The columns become j.id, j.zeit and so on in unchanged order, so eintragAus
// can read them. Entries without a file appear in neither branch, since eintragSpeichern writes to
// letzte only with a file.
QHash<QString, Journaleintrag> letzteUebertragungen(Datenbank &db, bool *ok, Ablage ablage)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    // The journal keeps the newest of each file as it grows; the queue,
    // which holds few, is searched.
    if (ablage == Ablage::Journal)
        q.prepare(QStringLiteral("SELECT %1 FROM letzte").arg(QLatin1String(kSpalten)));
    else
        q.prepare(QStringLiteral("SELECT %1 FROM %2 j JOIN (SELECT datei AS d, MAX(zeit) AS z FROM %2"
                                 " WHERE datei <> '' GROUP BY datei) l ON j.datei = l.d AND j.zeit = l.z")
                      .arg(QString::fromLatin1(kSpalten).replace(QStringLiteral(", "), QStringLiteral(", j.")).prepend(QStringLiteral("j.")),
                           tabelle(ablage)));
    QHash<QString, Journaleintrag> out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next()) {
        Journaleintrag e = eintragAus(q);
        out.insert(e.u.datei, std::move(e));   // two in the same ms: either is the last
    }
    return out;
}

QList<Journaleintrag> wartendeEintraege(Datenbank &lokal, int hoechstens, bool *ok)
{
    QSqlQuery q = lokal.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM warteschlange ORDER BY zeit LIMIT %2").arg(QLatin1String(kSpalten)).arg(hoechstens));
    *ok = lokal.ausfuehren(q);
    return *ok ? eintraegeAus(q) : QList<Journaleintrag>();
}

int anzahlWartend(Datenbank &lokal, bool *ok)
{
    QSqlQuery q = lokal.abfrage();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM warteschlange"));
    *ok = lokal.ausfuehren(q) && q.next();
    // 0 also stands for a count that failed; only ok tells the two apart.
    return *ok ? q.value(0).toInt() : 0;
}

// Copy and delete of all entries form one change. If the second of three deletes fails, the
// rollback puts the first entry back into the queue and takes its copy out of the journal again.
// Repeating the call is harmless, because an id already in the journal is not inserted twice.
bool alsGesendetVermerken(Datenbank &lokal, const QList<Journaleintrag> &gesendet)
{
    if (gesendet.isEmpty())
        return true;
    if (!lokal.beginnen())
        return false;
    QSqlQuery weg = lokal.abfrage();
    bool ok = weg.prepare(QStringLiteral("DELETE FROM warteschlange WHERE id = ?"));
    for (const Journaleintrag &e : gesendet) {
        if (!ok)
            break;
        weg.addBindValue(e.id);
        // The copy goes first, and a failed copy skips the delete, so the entry keeps its place in
        // the queue.
        ok = eintragSpeichern(lokal, e) && lokal.ausfuehren(weg);
    }
    if (ok && lokal.abschliessen())
        return true;
    lokal.verwerfen();
    return false;
}

// canonicalFilePath is empty for a file that does not exist. The absolute path is then only
// cleaned: a missing /a/b/../c becomes /a/c, with links left unresolved. Storing and searching
// must both go through here, or their keys do not match.
QString dateiSchluessel(const QString &pfad)
{
    const QFileInfo info(pfad);
    const QString kanonisch = info.canonicalFilePath();
    return kanonisch.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonisch;
}

QString vorgangText(Vorgang v) { return LadeText(vorgangsname(v).text); }

QString vorgangVon(const Journaleintrag &e)
{
    return e.techniker.isEmpty() ? vorgangText(e.u.vorgang) : LadeText(text::VorgangVon).arg(vorgangText(e.u.vorgang), e.techniker);
}

} // namespace tad
