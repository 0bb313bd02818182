// How fast "Anhören" answers and how fast the voice synthesizes. Prints
//   - the time from asking the program's voice to speak to its first
//     sample going out to the device: the first time in the process
//     (loading the libraries, starting the synthesizer, its German voice)
//     and the median of the runs after it (target: under 150 ms);
//   - the synthesis alone of a ten-word text, median;
//   - the synthesis speed as seconds of speech per second of work (a
//     ratio to real time) for a long text.
//
//   bench_anhoeren [RUNS]     default 20 runs
//
// The sound goes to a device that plays into nothing (no sound server, the
// sound card library's null device), so it runs the same with a sound
// card or without one; with --geraet it goes to the default output.

#include "core/sprache/sprecher.h"
#include "core/sprache/synthese.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList zehnWorte()
{
    QStringList w;
    for (const char *t :
         {"Gerät", "1", "meldet", "Einbruch", "Pause", "bitte bestätigen", "Schleife", "2", "Alarm", "0"})
        w << QString::fromUtf8(t);
    return w;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

// Milliseconds from sprechen() to the first word going out; -1 when it could not speak.
double bisZumErstenTon(tad::Sprecher &s)
{
    QEventLoop warten;
    QElapsedTimer uhr;
    double ms = -1;
    const auto erstes = QObject::connect(&s, &tad::Sprecher::wortBeginnt, &warten, [&] {
        if (ms < 0)
            ms = double(uhr.nsecsElapsed()) / 1e6;
        s.stoppen();
    });
    const auto ende = QObject::connect(&s, &tad::Sprecher::beendet, &warten, &QEventLoop::quit);
    uhr.start();
    s.sprechen(zehnWorte());
    warten.exec();
    QObject::disconnect(erstes);
    QObject::disconnect(ende);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int laeufe = 20;
    for (const QString &a : args.mid(1))
        if (a.toInt() > 0)
            laeufe = a.toInt();
    QTemporaryDir ordner;
    if (!args.contains(QStringLiteral("--geraet"))) {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
        QFile null(ordner.filePath(QStringLiteral("null.conf")));
        if (!null.open(QIODevice::WriteOnly) || null.write("pcm.!default {\n  type null\n}\n") < 0)
            return 1;
        null.close();
        qputenv("ALSA_CONFIG_PATH", null.fileName().toLocal8Bit());
    }

    tad::Sprecher s;
    const double kalt = bisZumErstenTon(s);
    if (kalt < 0) {
        std::printf("the voice could not speak (synthesizer, voice or device missing)\n");
        return 1;
    }
    std::vector<double> warm, synthese;
    for (int i = 0; i < laeufe; ++i) {
        warm.push_back(bisZumErstenTon(s));
        tad::Aufnahme aus;
        QElapsedTimer uhr;
        uhr.start();
        tad::synthetisieren(zehnWorte(), aus);
        synthese.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    QStringList lang;
    for (int i = 0; i < 10; ++i)
        lang << zehnWorte();
    tad::Aufnahme aus;
    QElapsedTimer uhr;
    uhr.start();
    tad::synthetisieren(lang, aus);
    const double sekunden = double(uhr.nsecsElapsed()) / 1e9;

    std::printf("Anhören to the first sample, first time: %.1f ms\n", kalt);
    std::printf("Anhören to the first sample, median of %d: %.1f ms (target < 150 ms)\n", laeufe, median(warm));
    std::printf("synthesis of ten words, median: %.1f ms\n", median(synthese));
    std::printf("synthesis speed: %.1f s of speech in %.3f s, %.0f times real time\n", aus.sekunden(), sekunden,
                sekunden > 0 ? aus.sekunden() / sekunden : 0);
    return 0;
}
