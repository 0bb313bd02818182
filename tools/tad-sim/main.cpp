// tad-sim: a unit on a pseudo-terminal, for trying the program without
// hardware. Prints the device path, then answers until it is ended.

#include "core/link/ptysimulator.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

#include <QCoreApplication>
#include <QTextStream>


using namespace tad;

namespace {

constexpr int kHilfeVon = 9460, kHilfeBis = 9476;
constexpr int kAufruf = 9480, kUngueltig = 9481, kPtyFehler = 9482, kGetrennt = 9483, kProgrammiert = 9484;

struct Optionen {
    int stufe = 7;
    QString code = Werkscode();
    Stoerungen s;
    bool protokoll = false;
};

struct Aufruffehler {
    QString text;
};

int zahl(const QString &t, int von, int bis)
{
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < von || n > bis)
        throw Aufruffehler{LadeText(kUngueltig) + t};
    return n;
}

Optionen zerlegen(const QStringList &args)
{
    Optionen o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const auto wert = [&] {
            if (i + 1 >= args.size())
                throw Aufruffehler{LadeText(kAufruf)};
            return args.at(++i);
        };
        if (a == QLatin1String("--firmware"))
            o.stufe = zahl(wert(), 0, 9);
        else if (a == QLatin1String("--code")) {
            o.code = wert();
            if (o.code.size() != 4)
                throw Aufruffehler{LadeText(kUngueltig) + o.code};
        } else if (a == QLatin1String("--stumm"))
            o.s.stumm = true;
        else if (a == QLatin1String("--muell"))
            o.s.muell = wert().toLatin1();
        else if (a == QLatin1String("--zeilenvorschub"))
            o.s.zeilenvorschub = true;
        else if (a == QLatin1String("--fruehes-g"))
            o.s.fruehesG = true;
        else if (a == QLatin1String("--version-falsch"))
            o.s.falscheVersion = zahl(wert(), 0, 9);
        else if (a == QLatin1String("--langsam"))
            o.s.langsam = zahl(wert(), 0, 60000);
        else if (a == QLatin1String("--auflegen-nach"))
            o.s.auflegenNach = zahl(wert(), 1, 1000000);
        else if (a == QLatin1String("--protokoll"))
            o.protokoll = true;
        else
            throw Aufruffehler{LadeText(kAufruf)};
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << TexteZeilenweise(kHilfeVon, kHilfeBis);
        return 0;
    }
    Optionen o;
    try {
        o = zerlegen(args);
    } catch (const Aufruffehler &f) {
        err << f.text << '\n';
        return 2;
    }

    PtySimulator pty(Simulator(o.stufe, o.code, o.s));
    QString fehler;
    if (!pty.starten(&fehler)) {
        err << LadeText(kPtyFehler) << fehler << '\n';
        return 1;
    }
    QObject::connect(&pty, &PtySimulator::aufgelegt, &app, [&] {
        err << LadeText(kGetrennt) << Qt::endl;
        app.quit();
    });
    if (o.protokoll)
        QObject::connect(&pty, &PtySimulator::empfangen, &app, [&](char c) { err << c << Qt::flush; });
    int programmiert = 0;
    QObject::connect(&pty, &PtySimulator::empfangen, &app, [&](char) {
        if (pty.simulator().programmierungen() != programmiert) {
            programmiert = pty.simulator().programmierungen();
            err << '\n' << LadeText(kProgrammiert) << pty.simulator().einstellungen().CodeNeu.str() << Qt::endl;
        }
    });
    out << pty.pfad() << Qt::endl;
    return app.exec();
}
