#include "registerlauf.h"
#include "anlagencache.h"
#include "ordnerinhalt.h"
#include "suche.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/report/bericht.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <future>

namespace tad {

namespace {

// A batch goes out after this long or this many rows, whichever comes
// first: the first rows show at once, and 10,000 rows are not 10,000 signals.
constexpr int kTaktMs = 40;
constexpr int kBatch = 500;

// The cache as the last reading in this process left it, so that the
// register opened again does not load it anew. Valid for one database;
// the files' sizes and times still decide every row.
struct Speicher {
    QMutex sperre;
    QString datenbank;
    bool cacheDa = false;
    QHash<QString, Cachezeile> cache;
};
Speicher &speicher()
{
    static Speicher s;
    return s;
}

// A folder as it was listed.
struct Ordnerstand {
    QString ordner;       // as named
    QString schluessel;   // dateiSchluessel
    int fehlt = 0;        // the reason it cannot be read, 0 when it can
    QList<Ordnereintrag> inhalt;
};

// Every folder once (one named twice, or by another path, once), listed.
QList<Ordnerstand> ordnerAuflisten(const QStringList &ordner, const std::atomic<bool> &abbruch)
{
    QList<Ordnerstand> out;
    QSet<QString> gesehen;
    for (const QString &o : ordner) {
        if (abbruch)
            break;
        Ordnerstand s;
        s.ordner = o;
        s.schluessel = dateiSchluessel(o);
        if (gesehen.contains(s.schluessel))
            continue;
        gesehen.insert(s.schluessel);
        const QFileInfo info(o);
        if (!info.isDir() || !info.isReadable() || !info.isExecutable())
            s.fehlt = info.exists() ? text::AnlageKeinZugriff : text::AnlageNichtVorhanden;
        else if (!ordnerLesen(o, s.inhalt))
            s.fehlt = text::AnlageKeinZugriff;
        out << s;
    }
    return out;
}

// The newest entry of each file between two sources (a server's and this
// machine's queue).
void neuereUebernehmen(QHash<QString, Journaleintrag> &letzte, const QHash<QString, Journaleintrag> &andere)
{
    for (auto e = andere.cbegin(); e != andere.cend(); ++e)
        if (const auto l = letzte.constFind(e.key()); l == letzte.cend() || l->zeit < e->zeit)
            letzte.insert(e.key(), *e);
}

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
    Registerquelle r(m_auftrag.ort);
    Datenbank &db = r.db;
    Datenbank *const lokal = r.lokal.get();
    m_ausKopie = r.ausKopie;
    if (m_ausKopie) {
        meldung = db.meldung();
        m_kopieVon = lokal->bereit() ? tad::kopieVon(*lokal, m_auftrag.ort) : QDateTime();
    }
    Datenbank &quelle = r.quelle();
    const Datenbankort quellort = quelle.ort();
    QHash<QString, Cachezeile> cache;
    QHash<QString, Journaleintrag> letzte;
    const QString ort = m_auftrag.ort.treiber + QLatin1Char(':') + m_auftrag.ort.anzeige();
    bool cacheDa = false;
    if (!m_ausKopie) {
        Speicher &s = speicher();
        const QMutexLocker halten(&s.sperre);
        if (s.datenbank == ort) {
            cacheDa = s.cacheDa;
            cache = s.cache;
        }
    }
    // The folders are listed while the database is read: the two wait on
    // different things.
    std::future<QList<Ordnerstand>> liste = std::async(std::launch::async, ordnerAuflisten,
                                                       std::cref(m_auftrag.ordner), std::cref(m_abbruch));
    bool ok = quelle.bereit();
    // The newest entries over a connection of their own, while this one
    // reads the cache.
    struct Neueste {
        QHash<QString, Journaleintrag> letzte;
        QString meldung;   // empty when they were read
    };
    std::future<Neueste> neueste;
    if (ok)
        neueste = std::async(std::launch::async, [quellort] {
            Datenbank zweite(quellort);
            bool gut = zweite.bereit();
            Neueste n;
            if (gut)
                n.letzte = letzteUebertragungen(zweite, &gut);
            if (!gut)
                n.meldung = zweite.meldung();
            return n;
        });
    if (ok && !cacheDa)
        cache = cacheLesen(quelle, &ok);
    if (!ok && meldung.isEmpty())
        meldung = quelle.meldung();
    if (neueste.valid()) {
        Neueste n = neueste.get();
        if (!n.meldung.isEmpty() && ok) {
            ok = false;
            meldung = n.meldung;
        }
        letzte = std::move(n.letzte);
    }
    // The copy and what is kept for the next reading take what the source
    // has; the rows also what still waits here to be sent.
    const QHash<QString, Journaleintrag> letzteDerQuelle = letzte;
    if (lokal && lokal->bereit()) {
        bool wartendOk = false;
        neuereUebernehmen(letzte, letzteUebertragungen(*lokal, &wartendOk, Ablage::Warteschlange));
    }
    const QString stand = pruefstand(m_auftrag.stand);
    const QList<Ordnerstand> ordnerliste = liste.get();

    QList<Anlage> batch, neu, alle;
    QStringList weg;
    QSet<QString> gesehen;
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
    for (const Ordnerstand &o : ordnerliste) {
        if (m_abbruch)
            break;
        if (o.fehlt) {
            batch << ordnerFehlt(QDir::cleanPath(QFileInfo(o.ordner).absoluteFilePath()), o.fehlt);
            // On site the firm's folder is as far away as its server: what
            // the copy knows of it is shown, marked as such.
            if (m_ausKopie)
                for (auto c = cache.cbegin(); c != cache.cend(); ++c)
                    if (QFileInfo(c.key()).absolutePath() == o.schluessel) {
                        Anlage a = c->anlage;
                        a.ausKopie = true;
                        if (const auto l = letzte.constFind(a.pfad); l != letzte.cend())
                            a.letzte = *l;
                        batch << a;
                    }
            abgeben(false);
            continue;
        }
        // The folder's own name resolved once: a file in it that is no link
        // is named by it and its name, as dateiSchluessel names it, without
        // resolving every file anew.
        const QString &schluessel = o.schluessel;
        const QString praefix = schluessel.endsWith(QLatin1Char('/')) ? schluessel : schluessel + QLatin1Char('/');
        const QDir dir(o.ordner);
        for (const Ordnereintrag &e : o.inhalt) {
            if (m_abbruch)
                break;
            ++dateien;
            const QString datei = dir.filePath(e.name);
            if (!dateiImRegister(datei))
                continue;
            const QString pfad = e.verweis ? dateiSchluessel(datei) : praefix + e.name;
            if (gesehen.contains(pfad))
                continue;
            gesehen.insert(pfad);
            const auto c = cache.constFind(pfad);
            Anlage a;
            if (c != cache.cend() && c->stand == stand && c->anlage.groesse == e.groesse
                && c->anlage.geaendert == e.geaendert) {
                a = c->anlage;
            } else {
                a = anlageLesen(datei, pfad, e.groesse, e.geaendert, m_auftrag.stand);
                suchformenSetzen(a);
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
    if (m_ausKopie)
        return meldung;
    if (db.bereit() && ok && !cacheSchreiben(db, neu, stand, weg) && meldung.isEmpty())
        meldung = db.meldung();
    // What the server listed is the copy for the next time it cannot be reached.
    if (lokal && lokal->bereit() && db.bereit() && ok && !m_abbruch) {
        const qint64 zeit = db.jetzt();
        kopieSchreiben(*lokal, m_auftrag.ort, alle, stand, letzteDerQuelle, zeit ? zeit : QDateTime::currentMSecsSinceEpoch());
    }
    if (ok) {
        for (const Anlage &a : std::as_const(neu))
            cache.insert(a.pfad, {a, stand});
        for (const QString &pfad : std::as_const(weg))
            cache.remove(pfad);
        Speicher &s = speicher();
        const QMutexLocker halten(&s.sperre);
        s.datenbank = ort;
        s.cacheDa = true;
        s.cache = std::move(cache);
    }
    return meldung;
}

void registerspeicherLeeren()
{
    Speicher &s = speicher();
    const QMutexLocker halten(&s.sperre);
    s.datenbank.clear();
    s.cacheDa = false;
    s.cache.clear();
}

QString kopieText(const QDateTime &kopieVon)
{
    return kopieVon.isValid() ? LadeText(text::RegisterKopieVom).arg(berichtZeit(kopieVon)) : LadeText(text::RegisterKeineKopie);
}

QStringList registerOrdner(const QString &ersatz)
{
    const QStringList ordner = anlagenordner();
    if (!ordner.isEmpty() || ersatz.isEmpty())
        return ordner;
    return {ersatz};
}

} // namespace tad
