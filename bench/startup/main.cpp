// Start-up time and memory against a bare Qt main window built with the
// project. Each run starts fresh processes of this benchmark in turns (which
// one goes first alternates), under the same environment: one shows a bare
// QMainWindow, the other runs the program's start-up (settings and cache in
// a temporary folder shared by all runs, as a user's are), a third the
// program as on its first start (the pictures the cache folder keeps removed
// before it). Each reports when a window had been exposed and painted for
// the first time. Prints the medians from process start to (the ratios are
// the medians of each run's program against the bare window started beside
// it, with their quartiles)
//   - the bare window,
//   - the program's first window (the splash), target <= 1.05 x bare,
//   - the program's main window, target <= 1.2 x bare, also on a first start,
//   - the main window refreshed and the event loop idle (target < 300 ms),
// then the median time of each step of both start-ups (the program's steps
// as programmStarten reports them), and the peak resident memory (target
// < 100 MB).
//
//   bench_startup [RUNS]            default 31 runs
//
// Each start comes a moment after the one before it has ended (the window
// system settles meanwhile). Offscreen unless QT_QPA_PLATFORM says
// otherwise; on a real window system (QT_QPA_PLATFORM=xcb xvfb-run -a
// dbus-run-session bench_startup) "exposed" is the window mapped by the X
// server and painted.

#include "gui/app/frmmditad.h"
#include "gui/app/programmstart.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

const char *const kLeer = "--leer";
const char *const kProgramm = "--programm";
constexpr int kRuhe = 30; // ms between two starts

qint64 jetztNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The steps of one start-up in the order they ended, as "name ns" lines.
std::vector<std::pair<std::string, qint64>> &schritte()
{
    static std::vector<std::pair<std::string, qint64>> s;
    return s;
}
void schritt(const char *name) { schritte().emplace_back(name, jetztNs()); }

// Notes the moment the first expose of a window has been handled (the
// window painted), for the first window and for the main window.
class Messanwendung : public QApplication {
public:
    using QApplication::QApplication;
    const char *hauptKlasse = "QMainWindow";
    qint64 erstes = 0, haupt = 0;
    bool erstesIstHaupt = false; // no other window was painted before it
    bool gezeichnetMelden = false; // the bare window's paint as a step

    bool notify(QObject *o, QEvent *e) override
    {
        const bool expose = e->type() == QEvent::Expose;
        const bool ergebnis = QApplication::notify(o, e);
        if (expose && !haupt) {
            auto *w = qobject_cast<QWindow *>(o);
            if (w && w->isExposed()) {
                const qint64 t = jetztNs();
                if (!erstes)
                    erstes = t;
                for (QWidget *f : QApplication::topLevelWidgets())
                    if (f->windowHandle() == w && f->inherits(hauptKlasse))
                        haupt = t;
                erstesIstHaupt = erstes == haupt;
                if (haupt && gezeichnetMelden)
                    schritt("gezeichnet");
                if (haupt)
                    QTimer::singleShot(0, this, [this] { melden(); });
            }
        }
        return ergebnis;
    }

private:
    // Once the main window is painted and the event loop has nothing left
    // to do: the times, the steps and the peak memory, then the end.
    void melden()
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("%lld %lld %lld %ld %d\n", erstes, haupt, jetztNs(), r.ru_maxrss, int(erstesIstHaupt));
        for (const auto &[name, t] : schritte())
            std::printf("%s\t%lld\n", name.c_str(), t);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
};

// One start-up inside this process, ended by the report of its windows.
int einmal(int argc, char **argv, bool programm)
{
    schritt("Programm geladen");
    // As main() of the program does.
    if (programm)
        tad::ui::startVorbereiten();
    Messanwendung app(argc, argv);
    schritt("QApplication");
    std::unique_ptr<QMainWindow> fenster;
    if (programm) {
        app.hauptKlasse = "tad::ui::frmMDITAD";
        QApplication::setApplicationName(QStringLiteral("tad-remote"));
        tad::ui::deutschLaden();
        tad::ui::startschritteMelden(schritt);
        fenster = tad::ui::programmStarten(QString(), QStringLiteral("tad-remote"));
    } else {
        app.gezeichnetMelden = true;
        fenster = std::make_unique<QMainWindow>();
        fenster->resize(640, 480);
        fenster->show();
        schritt("gezeigt");
    }
    return app.exec();
}

struct Lauf {
    double erstes = 0, haupt = 0, bereit = 0; // ms from process start
    long spitzeKb = 0;
    bool erstesIstHaupt = false;
    // Each step with the time it took since the one before it.
    std::vector<std::pair<std::string, double>> schritte;
};

// Starts this benchmark in one of its child modes; nullopt when it did not
// report both windows.
std::optional<Lauf> starten(const QProcessEnvironment &umgebung, const char *art)
{
    // The window system is still busy with the process that ended just
    // before (on X11 the next QApplication took twice as long right after
    // one, 16 to 19 ms instead of 8 to 9): each start waits until that has
    // settled, so no start pays for the one before it.
    QThread::msleep(kRuhe);
    QProcess p;
    p.setProcessEnvironment(umgebung);
    const qint64 anfang = jetztNs();
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(art)});
    const bool fertig = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QList<QByteArray> zeilen = p.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> teile = zeilen.first().split(' ');
    if (!fertig || teile.size() != 5 || teile.at(0).toLongLong() <= 0 || teile.at(1).toLongLong() <= 0) {
        // What the platform said is shown only when it went wrong.
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        return std::nullopt;
    }
    const auto ms = [&](qint64 t) { return double(t - anfang) / 1e6; };
    Lauf l{ms(teile.at(0).toLongLong()), ms(teile.at(1).toLongLong()), ms(teile.at(2).toLongLong()),
           teile.at(3).toLong(), teile.at(4) == "1", {}};
    qint64 vorher = anfang;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QList<QByteArray> s = zeilen.at(i).split('\t');
        if (s.size() != 2)
            continue;
        const qint64 t = s.at(1).toLongLong();
        l.schritte.emplace_back(s.at(0).toStdString(), double(t - vorher) / 1e6);
        vorher = t;
    }
    return l;
}

double anteil(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}
double median(const std::vector<double> &v) { return anteil(v, 0.5); }

// The steps of all runs of one kind: name, the time each run took for it,
// in the order of the first run.
struct Schrittliste {
    std::vector<std::string> reihenfolge;
    std::map<std::string, std::vector<double>> zeiten;
    void add(const Lauf &l)
    {
        for (const auto &[name, ms] : l.schritte) {
            if (!zeiten.count(name))
                reihenfolge.push_back(name);
            zeiten[name].push_back(ms);
        }
    }
    void drucken(const char *titel) const
    {
        std::printf("  %s:\n", titel);
        for (const std::string &name : reihenfolge)
            std::printf("    %-28s %6.2f ms\n", name.c_str(), median(zeiten.at(name)));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (qstrcmp(argv[1], kLeer) == 0 || qstrcmp(argv[1], kProgramm) == 0))
        return einmal(argc, argv, qstrcmp(argv[1], kProgramm) == 0);

    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, atoi(argv[1])) : 31;
    QTemporaryDir ordner;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!umgebung.contains(QStringLiteral("QT_QPA_PLATFORM")))
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("TAD_PROGRAMMORDNER"), ordner.path());
    if (!umgebung.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner.path());

    // One start of each not counted: it writes the first settings file and
    // brings the libraries into the page cache. Each run also starts the
    // program as on its first start, without the pictures a start keeps in
    // the cache folder (they are removed before it).
    const QString bilder = QDir(ordner.path()).filePath(QStringLiteral("cache"));
    std::vector<double> leer, erstes, haupt, hauptKalt, bereit, erstesZuLeer, hauptZuLeer, kaltZuLeer;
    Schrittliste schritteLeer, schritteProgramm;
    long spitzeKb = 0;
    int ohneStartbild = 0;
    for (int i = -1; i < laeufe; ++i) {
        const bool leerZuerst = i % 2 == 0;
        std::optional<Lauf> l, p, k;
        const auto kalt = [&] {
            QDir(bilder).removeRecursively();
            k = starten(umgebung, kProgramm);
        };
        if (leerZuerst)
            l = starten(umgebung, kLeer);
        else
            kalt();
        p = starten(umgebung, kProgramm);
        if (leerZuerst)
            kalt();
        else
            l = starten(umgebung, kLeer);
        if (!l || !p || !k) {
            std::fprintf(stderr, "Lauf %d: keine Meldung vom %s\n", i + 1, l ? "Programm" : "leeren Fenster");
            return 1;
        }
        if (i < 0)
            continue;
        hauptKalt.push_back(k->haupt);
        kaltZuLeer.push_back(k->haupt / l->haupt);
        leer.push_back(l->haupt);
        erstes.push_back(p->erstes);
        haupt.push_back(p->haupt);
        bereit.push_back(p->bereit);
        erstesZuLeer.push_back(p->erstes / l->haupt);
        hauptZuLeer.push_back(p->haupt / l->haupt);
        schritteLeer.add(*l);
        schritteProgramm.add(*p);
        spitzeKb = std::max(spitzeKb, p->spitzeKb);
        ohneStartbild += p->erstesIstHaupt;
    }
    const auto verhaeltnis = [](const std::vector<double> &v) {
        static char text[64];
        std::snprintf(text, sizeof text, "%.3f x leer (Quartile %.3f bis %.3f)", median(v), anteil(v, 0.25),
                      anteil(v, 0.75));
        return text;
    };
    std::printf("Start bis Fenster gezeigt (%s, Median aus %d Läufen):\n",
                qPrintable(umgebung.value(QStringLiteral("QT_QPA_PLATFORM"))), laeufe);
    std::printf("  leeres Qt-Hauptfenster:      %6.1f ms\n", median(leer));
    std::printf("  erstes Fenster (Startbild):  %6.1f ms = %s, Ziel <= 1.05\n", median(erstes),
                verhaeltnis(erstesZuLeer));
    std::printf("  Hauptfenster:                %6.1f ms = %s, Ziel <= 1.2\n", median(haupt),
                verhaeltnis(hauptZuLeer));
    std::printf("  ... beim ersten Start:       %6.1f ms = %s (ohne gespeicherte Bilder)\n", median(hauptKalt),
                verhaeltnis(kaltZuLeer));
    if (ohneStartbild)
        std::printf("  (in %d Läufen wurde das Startbild nie gezeichnet: das erste Fenster war das Hauptfenster)\n",
                    ohneStartbild);
    std::printf("  Hauptfenster bereit:         %6.1f ms (Ziel < 300 ms)\n", median(bereit));
    std::printf("Schritte (Median, jeder seit dem vorigen; der erste seit dem Prozessstart):\n");
    schritteLeer.drucken("leeres Qt-Hauptfenster");
    schritteProgramm.drucken("Programm");
    std::printf("Speicher-Spitze (ru_maxrss): %.1f MB (Ziel < 100 MB)\n", spitzeKb / 1024.0);
    return 0;
}
