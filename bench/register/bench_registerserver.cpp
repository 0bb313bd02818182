// The register of a firm on its server, at the scale of a hundred
// technicians: ANLAGEN settings files and EINTRAEGE journal entries on the
// PostgreSQL server of the test command (TAD_TEST_POSTGRES) over loopback.
// Prints the time of the register's listing, first (every file read, the
// server's index filled) and again (from the index; target 1 s), and of an
// installation's history (median of 20; target 50 ms).
//
//     scripts/mit-postgres.sh build/bench/register/bench_registerserver [ANLAGEN] [EINTRAEGE]
//                             (default 10000 and 1000000)

#include "testserver.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/model/werkscode.h"
#include "core/register/registerlauf.h"
#include "core/register/verlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tad;
using namespace tad::test;

namespace {

double registerLesen(const QString &ordner, const Datenbankort &ort, int *zeilen)
{
    QElapsedTimer uhr;
    uhr.start();
    Registerlauf lauf({{ordner}, {Werkscode(), 0}, ort});
    *zeilen = 0;
    const QString meldung = lauf.laufen([&](const QList<Anlage> &z, int) { *zeilen += int(z.size()); });
    if (!meldung.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
    return uhr.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const int anlagen = a.size() > 1 ? a.at(1).toInt() : 10000;
    const qint64 eintraege = a.size() > 2 ? a.at(2).toLongLong() : 1000000;
    const std::optional<Serveradresse> server = testServer();
    if (!server || anlagen < 1) {
        std::fprintf(stderr, "TAD_TEST_POSTGRES names no server: run it through scripts/mit-postgres.sh\n");
        return 1;
    }
    QTemporaryDir tmp;
    qputenv("TAD_PROGRAMMORDNER", tmp.path().toLocal8Bit());
    ProgrammzustandStartwerte();
    DatenStandard();
    const QString ordner = QDir(tmp.path()).canonicalPath() + QStringLiteral("/anlagen");
    QDir().mkpath(ordner);
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < anlagen; ++i) {
        TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde %1").arg(i), Werkscode());
        d.FirmwareDatei = 7;
        zumSpeichernVorbereiten(d, 7);
        QFile f(QStringLiteral("%1/anlage%2.dat").arg(ordner).arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(datenZuBytes(d)) < 0)
            return 1;
    }
    const Datenbankort ort = leereServerDatenbank();
    {
        Datenbank db(ort);
        if (!db.bereit()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.meldung()));
            return 1;
        }
    }
    // The entries are made by the server itself: a million round trips
    // would measure the set-up, not the register. Entry g is of file
    // g mod ANLAGEN, later the greater g: the last ANLAGEN are the newest of
    // each file, kept beside the journal as the program's writing keeps them.
    const auto eintraegeVon = [&](const char *tabelle, qint64 von) {
        return QStringLiteral(
                   "INSERT INTO %4 SELECT md5(g::text), 1800000000000 + g * 1000,"
                   " (ARRAY['programmieren','pruefen','ruecklesen','vergleichen','fern'])[1 + g %% 5], 1, '', 7,"
                   " '%1/anlage' || lpad((g %% %2)::text, 5, '0') || '.dat', 'Kunde ' || (g %% %2), '', 'tad-remote',"
                   " 'Techniker ' || (g %% 100), 'laptop-' || (g %% 100) FROM generate_series(%5, %3) g")
            .arg(ordner)
            .arg(anlagen)
            .arg(eintraege)
            .arg(QLatin1String(tabelle))
            .arg(von);
    };
    const QString sql = eintraegeVon("journal", 1) + QStringLiteral("; ")
                        + eintraegeVon("letzte", qMax<qint64>(1, eintraege - anlagen + 1))
                        + QStringLiteral("; ANALYZE journal; ANALYZE letzte");
    QString fehler;
    if (!alsVerwalter(*server, ort.name, QString(sql).replace(QStringLiteral("%%"), QStringLiteral("%")), &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    std::printf("%d Anlagen, %lld Journaleinträge angelegt: %.1f s\n", anlagen, eintraege, uhr.nsecsElapsed() / 1e9);

    int zeilen = 0;
    const double erstes = registerLesen(ordner, ort, &zeilen);
    std::printf("Register, erstes Lesen (jede Datei gelesen, Index gefüllt): %.0f ms, %d Zeilen\n", erstes, zeilen);
    const double zweites = registerLesen(ordner, ort, &zeilen);
    std::printf("Register aus dem Index des Servers: %.0f ms, %d Zeilen (Ziel: 1000 ms)\n", zweites, zeilen);

    std::vector<double> zeiten;
    for (int i = 0; i < 20; ++i) {
        const QString datei = QStringLiteral("%1/anlage%2.dat").arg(ordner).arg((i * 7919) % anlagen, 5, 10, QLatin1Char('0'));
        QElapsedTimer t;
        t.start();
        const Verlauf verlauf = verlaufLesen(datei, ort);
        zeiten.push_back(t.nsecsElapsed() / 1e6);
        if (!verlauf.meldung.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(verlauf.meldung));
            return 1;
        }
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Verlauf einer Anlage (%lld Einträge je Anlage): Median %.1f ms, höchstens %.1f ms (Ziel: 50 ms)\n",
                eintraege / anlagen, zeiten[zeiten.size() / 2], zeiten.back());
    return 0;
}
