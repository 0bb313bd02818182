// tad-sim: a unit on a pseudo-terminal, for trying the program without
// hardware. Prints the device path, then answers until it is ended. With a
// distant unit on its telephone line it takes remote programming too, and
// can keep the distant unit's settings readable in a file.

#include "core/link/ptysimulator.h"
#include "core/model/feldtabelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

using namespace tad;

namespace {

// The help: the options, those of the program settings and of the distant
// unit, then the exit codes.
constexpr int kHilfeVon = 9460, kHilfeOptionenBis = 9474, kHilfeEndeVon = 9475, kHilfeBis = 9476;
constexpr int kHilfeFalsch = 9898, kHilfeDarin = 9916, kHilfeGesendet = 9917;
constexpr int kHilfeLeitungVon = 9300, kHilfeLeitungBis = 9302;
constexpr int kHilfeComVon = 9556, kHilfeComBis = 9557;
constexpr int kHilfeFernVon = 9750, kHilfeFernBis = 9751;
constexpr int kAufruf = 9480, kUngueltig = 9481, kPtyFehler = 9482, kGetrennt = 9483, kProgrammiert = 9754;
constexpr int kEingetragen = 9558, kNichtGeschrieben = 9454;
constexpr int kFernProgrammiert = 9752, kZustandFehler = 9753;

struct Optionen {
    int stufe = 7;
    QString code = Werkscode();
    Stoerungen s;
    bool protokoll = false;
    int com = 0;  // 0: leave the program settings alone
    QString ini;
    int fernStufe = -1;    // no distant unit
    QString zustand;       // file of the distant unit's state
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
        else if (a == QLatin1String("--muell-darin"))
            o.s.muellDarin = wert().toLatin1();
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
        else if (a == QLatin1String("--auflegen-nach-gesendet"))
            o.s.auflegenNachGesendet = zahl(wert(), 1, 1000000);
        else if (a == QLatin1String("--ein-feld-falsch"))
            o.s.einFeldFalsch = true;
        else if (a == QLatin1String("--kippen") || a == QLatin1String("--kippen-einmal")) {
            o.s.kippStelle = zahl(wert(), 0, 1000);
            o.s.kippNurErstes = a == QLatin1String("--kippen-einmal");
        } else if (a == QLatin1String("--rauschen-nach"))
            o.s.rauschenNach = zahl(wert(), 1, 1000000);
        else if (a == QLatin1String("--protokoll"))
            o.protokoll = true;
        else if (a == QLatin1String("--com"))
            o.com = zahl(wert(), 1, 4);
        else if (a == QLatin1String("--ini"))
            o.ini = wert();
        else if (a == QLatin1String("--fern"))
            o.fernStufe = zahl(wert(), 0, 9);
        else if (a == QLatin1String("--zustand"))
            o.zustand = wert();
        else
            throw Aufruffehler{LadeText(kAufruf)};
    }
    if ((!o.ini.isEmpty() && o.com == 0) || (!o.zustand.isEmpty() && o.fernStufe < 0))
        throw Aufruffehler{LadeText(kAufruf)};
    return o;
}

// The distant unit's settings as JSON with its level, whether a call is on
// and how many key strings it took; written whole, so a reader never sees
// half of it.
bool zustandSchreiben(const QString &pfad, const Simulator &lokal, QString *fehler)
{
    const Simulator &f = *lokal.ferne();
    QSaveFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(datenAlsJson(f.einstellungen(), {{QStringLiteral("Firmware"), f.stufe()},
                                                     {QStringLiteral("Verbunden"), lokal.fernVerbunden()},
                                                     {QStringLiteral("Programmierungen"), f.programmierungen()}}));
        if (datei.commit())
            return true;
    }
    *fehler = datei.errorString();
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << TexteZeilenweise(kHilfeVon, kHilfeOptionenBis) << TexteZeilenweise(kHilfeFalsch, kHilfeFalsch)
            << TexteZeilenweise(kHilfeDarin, kHilfeGesendet) << TexteZeilenweise(kHilfeLeitungVon, kHilfeLeitungBis)
            << TexteZeilenweise(kHilfeComVon, kHilfeComBis) << TexteZeilenweise(kHilfeFernVon, kHilfeFernBis)
            << TexteZeilenweise(kHilfeEndeVon, kHilfeBis);
        return 0;
    }
    Optionen o;
    try {
        o = zerlegen(args);
    } catch (const Aufruffehler &f) {
        err << f.text << '\n';
        return 2;
    }

    Simulator einheit(o.stufe, o.code, o.s);
    if (o.fernStufe >= 0)
        einheit.ferneAnschliessen(Simulator(o.fernStufe, Werkscode()));
    QString fehler;
    if (!o.zustand.isEmpty() && !zustandSchreiben(o.zustand, einheit, &fehler)) {
        err << LadeText(kZustandFehler) << o.zustand << ": " << fehler << '\n';
        return 2;
    }
    PtySimulator pty(std::move(einheit));
    if (!pty.starten(&fehler)) {
        err << LadeText(kPtyFehler) << fehler << '\n';
        return 1;
    }
    if (o.com != 0) {
        // What the README otherwise asks to do by hand.
        if (o.ini.isEmpty()) {
            ProgrammPfadeFuerWerkzeug();
            o.ini = gIniPfad;
        }
        if (!portGeraetSetzen(o.ini, o.com, pty.pfad())) {
            err << LadeText(kNichtGeschrieben) << o.ini << '\n';
            return 1;
        }
        err << LadeText(kEingetragen).arg(o.com).arg(pty.pfad(), o.ini) << Qt::endl;
    }
    const Simulator &sim = pty.simulator();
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
            // The new personal code stays out of the log.
            err << '\n' << LadeText(kProgrammiert) << Qt::endl;
        }
    });
    if (sim.ferne()) {
        QObject::connect(&pty, &PtySimulator::empfangen, &app,
                         [&, fernProgrammiert = 0, verbunden = false](char) mutable {
                             const int p = sim.ferne()->programmierungen();
                             if (p == fernProgrammiert && verbunden == sim.fernVerbunden())
                                 return;
                             if (p != fernProgrammiert)
                                 err << '\n' << LadeText(kFernProgrammiert) << Qt::endl;
                             fernProgrammiert = p;
                             verbunden = sim.fernVerbunden();
                             if (!o.zustand.isEmpty() && !zustandSchreiben(o.zustand, sim, &fehler))
                                 err << LadeText(kZustandFehler) << o.zustand << ": " << fehler << Qt::endl;
                         });
    }
    out << pty.pfad() << Qt::endl;
    return app.exec();
}
