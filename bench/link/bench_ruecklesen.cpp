// The read-back asks the unit twice and takes the block only when both
// agree. Against the simulated unit on its pseudo-terminal (which sends at
// once, whatever the baud rate) this prints, per level, when the first
// block had come and when the second; and what the second costs on a real
// line: one more block at 1200 baud, 10 bits a character.
//
//   bench_ruecklesen

#include "core/link/datenblock.h"
#include "simulator/ptysimulator.h"
#include "core/link/ruecklesen.h"
#include "core/link/schnittstelle.h"
#include "core/link/verbindung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTextStream>

using namespace tad;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr double kZeichenProSekunde = 1200.0 / 10;
    for (int stufe : {4, 5, 7}) {
        PtySimulator einheit(Simulator(stufe, QStringLiteral("4729")));
        QString fehler;
        if (!einheit.starten(&fehler)) {
            out << "pty: " << fehler << '\n';
            return 1;
        }
        QSerialPort port;
        if (!schnittstelleOeffnen(port, einheit.pfad(), &fehler)) {
            out << "port: " << fehler << '\n';
            return 1;
        }
        Verbindung v(&port);
        QElapsedTimer uhr;
        qint64 erstes = -1;
        QObject::connect(&port, &QIODevice::readyRead, &v, [&] {
            if (erstes < 0 && blockEnde(v.puffer(), stufe) >= 0)
                erstes = uhr.nsecsElapsed();
        });
        uhr.start();
        datenAnfordern(v, stufe);
        const qint64 beide = uhr.nsecsElapsed();
        const int zeichen = datenLaenge(stufe) + 5;
        out << "level " << stufe << ": block " << zeichen << " characters; on the pty first after "
            << erstes / 1e6 << " ms, both after " << beide / 1e6 << " ms; on a line at 1200 baud the second read adds "
            << zeichen / kZeichenProSekunde << " s\n";
        out.flush();
    }
    return 0;
}
