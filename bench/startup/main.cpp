// Start-up time and memory: runs the program's start-up in fresh processes
// (offscreen, settings in a temporary folder) and prints the median time
// from process start to the main window shown and refreshed, and the peak
// resident memory.
//
//   bench_startup [runs]     default 9 runs

#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

const char *kKind = "--einmal";

// One start-up inside this process; reports when the window is up.
int einmal(int argc, char **argv)
{
    QApplication app(argc, argv);
    tad::ui::deutschLaden();
    auto haupt = tad::ui::programmStarten(QString(), QStringLiteral("tad-remote"));
    // After the first pass of the event loop the window has been painted.
    QTimer::singleShot(0, &app, [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("bereit %ld\n", r.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kKind) == 0)
        return einmal(argc, argv);

    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir ordner;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("TAD_PROGRAMMORDNER"), ordner.path());

    std::vector<double> zeiten;
    long spitzeKb = 0;
    for (int i = 0; i < laeufe; ++i) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer uhr;
        uhr.start();
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kKind)});
        QByteArray zeile;
        while (!zeile.contains('\n') && p.waitForReadyRead(30000))
            zeile += p.readAllStandardOutput();
        const double ms = uhr.nsecsElapsed() / 1e6;
        p.waitForFinished(30000);
        if (!zeile.startsWith("bereit")) {
            std::fprintf(stderr, "Lauf %d: keine Meldung vom Programm\n", i + 1);
            return 1;
        }
        zeiten.push_back(ms);
        spitzeKb = std::max(spitzeKb, zeile.mid(7).trimmed().toLong());
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Start bis Hauptfenster (offscreen, %d Läufe): Median %.1f ms, min %.1f ms, max %.1f ms "
                "(Ziel < 300 ms)\n",
                laeufe, zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back());
    std::printf("Speicher-Spitze (ru_maxrss): %.1f MB (Ziel < 100 MB)\n", spitzeKb / 1024.0);
    return 0;
}
