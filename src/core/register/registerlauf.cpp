#include "registerlauf.h"
#include "anlagencache.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/report/bericht.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <memory>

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

namespace {

// The newest entry of each file between two sources (a server's and this
// machine's queue).
void neuereUebernehmen(QHash<QString, Journaleintrag> &letzte, const QHash<QString, Journaleintrag> &andere)
{
    for (auto e = andere.cbegin(); e != andere.cend(); ++e)
        if (const auto l = letzte.constFind(e.key()); l == letzte.cend() || l->zeit < e->zeit)
            letzte.insert(e.key(), *e);
}

} // namespace

QString Registerlauf::laufen(const Zeilen &zeilen)
{
    const Datenbankort &ort = m_auftrag.ort;
    QString meldung;
    Datenbank db(ort);
    // With a server: this machine's database holds the entries not sent
    // yet and the last copy of the register, shown while the server
    // cannot be reached.
    std::unique_ptr<Datenbank> lokal;
    if (ort.istServer())
        lokal = std::make_unique<Datenbank>(lokaleDatenbank());
    m_ausKopie = lokal && !db.bereit();
    if (m_ausKopie) {
        meldung = db.meldung();
        m_kopieVon = lokal->bereit() ? tad::kopieVon(*lokal, ort) : QDateTime();
    }
    Datenbank &quelle = m_ausKopie ? *lokal : db;
    QHash<QString, Cachezeile> cache;
    QHash<QString, Journaleintrag> letzte;
    bool ok = quelle.bereit();
    if (ok)
        cache = cacheLesen(quelle, &ok);
    if (ok)
        letzte = letzteUebertragungen(quelle, &ok);
    if (!ok && meldung.isEmpty())
        meldung = quelle.meldung();
    // The copy takes what the server has, not what still waits here.
    const QHash<QString, Journaleintrag> letzteDerQuelle = letzte;
    if (lokal && lokal->bereit()) {
        bool wartendOk = false;
        neuereUebernehmen(letzte, letzteUebertragungen(*lokal, &wartendOk, Ablage::Warteschlange));
    }
    const QString stand = pruefstand(m_auftrag.stand);

    QList<Anlage> batch, neu, alle;
    QStringList weg;
    QSet<QString> gesehen, ordnerGesehen;
    int dateien = 0;
    QElapsedTimer uhr;
    uhr.start();
    const auto abgeben = [&](bool zumSchluss) {
        if (!batch.isEmpty() && (zumSchluss || batch.size() >= kBatch || uhr.elapsed() >= kTaktMs)) {
            zeilen(batch, dateien);
            if (lokal)
                alle << batch;
            batch.clear();
            uhr.restart();
        }
    };
    const auto letzteDazu = [&letzte](Anlage &a) {
        if (const auto l = letzte.constFind(a.pfad); l != letzte.cend())
            a.letzte = *l;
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
            // On site the firm's folder is as far away as its server: what
            // the copy knows of it is shown, marked as such.
            if (m_ausKopie)
                for (auto c = cache.cbegin(); c != cache.cend(); ++c)
                    if (QFileInfo(c.key()).absolutePath() == schluessel) {
                        Anlage a = c->anlage;
                        a.ausKopie = true;
                        letzteDazu(a);
                        batch << a;
                    }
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
            letzteDazu(a);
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
    if (m_ausKopie)
        return meldung;
    if (db.bereit() && ok && !cacheSchreiben(db, neu, stand, weg) && meldung.isEmpty())
        meldung = db.meldung();
    // What the server listed is the copy for the next time it cannot be reached.
    if (lokal && lokal->bereit() && db.bereit() && ok && !m_abbruch) {
        const qint64 zeit = db.jetzt();
        kopieSchreiben(*lokal, ort, alle, stand, letzteDerQuelle, zeit ? zeit : QDateTime::currentMSecsSinceEpoch());
    }
    return meldung;
}

QString kopieText(const QDateTime &kopieVon)
{
    constexpr int kKopie = 4714, kKeineKopie = 4715;
    return kopieVon.isValid() ? LadeText(kKopie).arg(berichtZeit(kopieVon)) : LadeText(kKeineKopie);
}

QStringList registerOrdner(const QString &ersatz)
{
    const QStringList ordner = anlagenordner();
    if (!ordner.isEmpty() || ersatz.isEmpty())
        return ordner;
    return {ersatz};
}

} // namespace tad
