// The simulated unit reading a long key string key by key: 64 kB of keys
// (a level-7 sequence padded with blanks inside its groups) after "P", the
// code and "*#*". Prints the time per kilobyte; reading is linear in the
// keys, so it stays the same for longer strings.
//
//   bench_tastenleser [KILOBYTES]     (default 64)

#include "simulator/simulator.h"
#include "core/model/stringtabelle.h"
#include "core/model/vokabular.h"
#include "core/tasten/tastenfolge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace tad;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int kb = argc > 1 ? QByteArray(argv[1]).toInt() : 64;
    const Vokabular v = vokabularFuer(7, Stringtabelle::eingebaut(), 0);
    Simulator sim(7, QStringLiteral("4729"));
    const QByteArray folge = tastenfolge(sim.einstellungen(), 7, v.haupt, v.schleife).toLatin1();
    // The first group cut open and filled with blanks up to the size.
    const QByteArray tasten = folge.left(folge.indexOf('#') + 1) + QByteArray(kb * 1024 - folge.size(), ' ')
             + folge.mid(folge.indexOf('#') + 1) + '0';
    sim.empfangen("P4729*#*");
    QElapsedTimer t;
    t.start();
    QByteArray antwort;
    for (char c : tasten)
        antwort += sim.empfangen(c);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    QTextStream(stdout) << "keys: " << tasten.size() << " bytes, answer: " << antwort << '\n'
                        << "time: " << ms << " ms, " << ms / (tasten.size() / 1024.0) << " ms per kB\n";
    return antwort == "G" ? 0 : 1;
}
