#include "anlagencache.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace tad {

namespace {

constexpr const char *kSpalten =
    "pfad, groesse, geaendert, pruefstand, art, grund, version, stufe, bezeichnung, firma, abteilung, name, vorname,"
    " strasse, plz, ort, telefon, fax, tad, kommentar, rufnummern, fehler, warnungen, hinweise";
constexpr int kVorKunde = 8;   // the columns before the customer's
constexpr int kSpaltenzahl = kVorKunde + kKundenfelder + 4;

// The text columns are NOT NULL: a text never set is stored empty.
QString text(const QString &t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

QHash<QString, Cachezeile> cacheLesen(Datenbank &db, bool *ok)
{
    QSqlQuery q = db.abfrage();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM anlagen").arg(QLatin1String(kSpalten)));
    QHash<QString, Cachezeile> out;
    *ok = db.ausfuehren(q);
    while (*ok && q.next()) {
        Cachezeile z;
        Anlage &a = z.anlage;
        a.pfad = q.value(0).toString();
        a.groesse = q.value(1).toLongLong();
        a.geaendert = q.value(2).toLongLong();
        z.stand = q.value(3).toString();
        a.art = Dateiart(q.value(4).toInt());
        a.grund = q.value(5).toString();
        a.version = q.value(6).toString();
        a.stufe = q.value(7).toInt();
        for (int i = 0; i < kKundenfelder; ++i)
            a.kunde[size_t(i)] = q.value(kVorKunde + i).toString();
        if (const QString nummern = q.value(kVorKunde + kKundenfelder).toString(); !nummern.isEmpty() || a.hatDaten())
            a.rufnummern = nummern.split(QLatin1Char('\n'));
        a.fehler = q.value(kVorKunde + kKundenfelder + 1).toInt();
        a.warnungen = q.value(kVorKunde + kKundenfelder + 2).toInt();
        a.hinweise = q.value(kVorKunde + kKundenfelder + 3).toInt();
        // A row of another kind than the program knows is read again.
        if (a.art > Dateiart::Unzulaessig)
            continue;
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
    QString platzhalter = QStringLiteral("?");
    for (int i = 1; i < kSpaltenzahl; ++i)
        platzhalter += QStringLiteral(", ?");
    QString aendern;
    for (const QString &s : QString::fromLatin1(kSpalten).split(QLatin1Char(','))) {
        const QString spalte = s.trimmed();
        if (spalte != QLatin1String("pfad"))
            aendern += (aendern.isEmpty() ? QString() : QStringLiteral(", ")) + spalte + QStringLiteral(" = excluded.")
                       + spalte;
    }
    QSqlQuery q = db.abfrage();
    bool ok = q.prepare(QStringLiteral("INSERT INTO anlagen (%1) VALUES (%2) ON CONFLICT (pfad) DO UPDATE SET %3")
                            .arg(QLatin1String(kSpalten), platzhalter, aendern));
    for (const Anlage &a : neu) {
        if (!ok)
            break;
        q.addBindValue(text(a.pfad));
        q.addBindValue(a.groesse);
        q.addBindValue(a.geaendert);
        q.addBindValue(text(stand));
        q.addBindValue(int(a.art));
        q.addBindValue(text(a.grund));
        q.addBindValue(text(a.version));
        q.addBindValue(a.stufe);
        for (const QString &k : a.kunde)
            q.addBindValue(text(k));
        q.addBindValue(text(a.rufnummern.join(QLatin1Char('\n'))));
        q.addBindValue(a.fehler);
        q.addBindValue(a.warnungen);
        q.addBindValue(a.hinweise);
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
        if (a.art == Dateiart::OrdnerFehlt || a.art == Dateiart::NichtLesbar || a.ausKopie)
            continue;
        const auto c = alt.constFind(a.pfad);
        if (c == alt.cend() || c->stand != stand || c->anlage.groesse != a.groesse || c->anlage.geaendert != a.geaendert
            || c->anlage.art != a.art)
            neu << a;
    }
    if (!cacheSchreiben(lokal, neu, stand, {}) || !lokal.beginnen())
        return false;
    for (const Journaleintrag &e : letzte)
        ok = ok && eintragSpeichern(lokal, e);
    QSqlQuery q = lokal.abfrage();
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
    if (!lokal.ausfuehren(q) || !q.next())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong());
}

} // namespace tad
