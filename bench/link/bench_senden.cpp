// Paced sending of a 400-character key string to tad-sim over its
// pseudo-terminal, through the program's own serial code. Prints the wall
// time against characters x interval (target <= 1.01) and the CPU time of
// this process against the wall time (target <= 2 %).
//
//   bench_senden [--intervall MS]     (default 100 ms: about 40 s)

#include "core/link/schnittstelle.h"
#include "core/link/verbindung.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/remote/tastenfolge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>

using namespace tad;

namespace {

constexpr int kZeichen = 400;
const QString kCode = QStringLiteral("2468");

double cpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// "*#*", the sequence of a level-7 record and "0", exactly kZeichen long:
// the phone numbers are filled until the string has that length.
QByteArray tastenstring()
{
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    TADDaten d = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), kCode);
    const auto bauen = [&] {
        return "*#*" + ZeichenEntfernen(tastenfolge(d, 7, v.haupt, v.schleife), QLatin1Char(' ')).toLatin1() + "0";
    };
    for (int n = 0; n <= 9 && bauen().size() < kZeichen; ++n) {
        const int frei = kZeichen - int(bauen().size()) + int(d.Rufnummer(n).trimmed().size());
        d.Rufnummer(n) = QString(qMin(40, frei), QLatin1Char('1'));
    }
    return bauen();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int intervall = 100;
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--intervall")); i > 0 && i + 1 < args.size())
        intervall = qMax(1, args.at(i + 1).toInt());

    QProcess sim;
    sim.start(QStringLiteral(TADSIM), {QStringLiteral("--code"), kCode});
    if (!sim.waitForReadyRead(10000)) {
        out << "tad-sim did not start\n";
        return 1;
    }
    const QString geraet = QString::fromUtf8(sim.readLine()).trimmed();
    QSerialPort port;
    QString fehler;
    if (!schnittstelleOeffnen(port, geraet, &fehler)) {
        out << geraet << ": " << fehler << '\n';
        return 1;
    }
    Verbindung v(&port);
    v.empfangSetzen(true);
    if (!v.SendString(intervall, "P") || !v.SendString(intervall, kCode.toLatin1())) {
        out << "the unit refused the personal code\n";
        return 1;
    }

    const QByteArray tasten = tastenstring();
    const double cpu0 = cpuSekunden();
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = v.SendString(intervall, tasten);
    const double wand = double(uhr.nsecsElapsed()) / 1e9;
    const double cpu = cpuSekunden() - cpu0;
    port.close();
    sim.kill();
    sim.waitForFinished();

    const double soll = double(tasten.size()) * intervall / 1000.0;
    out << "characters:            " << tasten.size() << '\n'
        << "interval:              " << intervall << " ms\n"
        << "unit answered \"G\":     " << (ok ? "yes" : "no") << '\n'
        << "wall time:             " << QString::number(wand, 'f', 3) << " s\n"
        << "wall / (chars x int.): " << QString::number(wand / soll, 'f', 4) << "  (target <= 1.01)\n"
        << "CPU time / wall time:  " << QString::number(100.0 * cpu / wand, 'f', 2) << " %  (target <= 2 %)\n";
    return ok ? 0 : 1;
}
