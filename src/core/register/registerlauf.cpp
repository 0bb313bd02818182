#include "registerlauf.h"
#include "anlagencache.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

namespace tad {

namespace {

constexpr int kNichtVorhanden = 4607, kKeinZugriff = 4608;
// A batch goes out after this long or this many rows, whichever comes
// first: the first rows show at once, and 10,000 rows are not 10,000 signals.
constexpr int kTaktMs = 40;
constexpr int kBatch = 500;

Anlage ordnerFehlt(const QString &ordner, int grund)
{
    Anlage a;
    a.pfad = ordner;
    a.art = Dateiart::OrdnerFehlt;
    a.grund = LadeText(grund);
    return a;
}

} // namespace

QString Registerlauf::laufen(const Zeilen &zeilen)
{
    QString meldung;
    Datenbank db(m_auftrag.ort);
    QHash<QString, Cachezeile> cache;
    QHash<QString, Journaleintrag> letzte;
    bool ok = db.bereit();
    if (ok)
        cache = cacheLesen(db, &ok);
    if (ok)
        letzte = letzteUebertragungen(db, &ok);
    if (!ok)
        meldung = db.meldung();
    const QString stand = pruefstand(m_auftrag.stand);

    QList<Anlage> batch, neu;
    QStringList weg;
    QSet<QString> gesehen, ordnerGesehen;
    int dateien = 0;
    QElapsedTimer uhr;
    uhr.start();
    const auto abgeben = [&](bool zumSchluss) {
        if (!batch.isEmpty() && (zumSchluss || batch.size() >= kBatch || uhr.elapsed() >= kTaktMs)) {
            zeilen(batch, dateien);
            batch.clear();
            uhr.restart();
        }
    };
    for (const QString &o : m_auftrag.ordner) {
        if (m_abbruch)
            break;
        const QFileInfo ordner(o);
        const QString schluessel = dateiSchluessel(o);
        if (ordnerGesehen.contains(schluessel))
            continue;
        ordnerGesehen.insert(schluessel);
        if (!ordner.isDir() || !ordner.isReadable() || !ordner.isExecutable()) {
            batch << ordnerFehlt(QDir::cleanPath(ordner.absoluteFilePath()), ordner.exists() ? kKeinZugriff : kNichtVorhanden);
            abgeben(false);
            continue;
        }
        for (const QFileInfo &info : QDir(o).entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
            if (m_abbruch)
                break;
            ++dateien;
            if (!dateiImRegister(info))
                continue;
            const QString pfad = dateiSchluessel(info.filePath());
            if (gesehen.contains(pfad))
                continue;
            gesehen.insert(pfad);
            const auto c = cache.constFind(pfad);
            Anlage a;
            if (c != cache.cend() && c->stand == stand && c->anlage.groesse == info.size()
                && c->anlage.geaendert == info.lastModified().toMSecsSinceEpoch()) {
                a = c->anlage;
            } else {
                a = anlageLesen(info, m_auftrag.stand);
                // A file that could not be read is tried again next time:
                // its rights may change without its time.
                if (a.art != Dateiart::NichtLesbar)
                    neu << a;
            }
            if (const auto l = letzte.constFind(a.pfad); l != letzte.cend())
                a.letzte = *l;
            batch << a;
            abgeben(false);
        }
        // What the cache knows of this folder and the folder no longer holds.
        if (!m_abbruch)
            for (auto c = cache.cbegin(); c != cache.cend(); ++c)
                if (!gesehen.contains(c.key()) && QFileInfo(c.key()).absolutePath() == schluessel)
                    weg << c.key();
    }
    abgeben(true);
    if (db.bereit() && ok && !cacheSchreiben(db, neu, stand, weg) && meldung.isEmpty())
        meldung = db.meldung();
    return meldung;
}

QStringList registerOrdner(const QString &ersatz)
{
    const QStringList ordner = anlagenordner();
    if (!ordner.isEmpty() || ersatz.isEmpty())
        return ordner;
    return {ersatz};
}

} // namespace tad
