// tad-sim: a unit on a pseudo-terminal, for trying the program without
// hardware. Prints the device path, then answers until it is ended. With a
// distant unit on its telephone line it takes remote programming too, and
// can keep the distant unit's settings readable in a file.

#include "simulator/ptysimulator.h"
#include "core/model/aufruf.h"
#include "core/model/ausgabeziel.h"
#include "core/model/benutzerordner.h"
#include "core/model/codenummer.h"
#include "core/model/dateischreiben.h"
#include "core/model/feldtabelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace tad;

namespace {

struct Optionen {
    // Each default stands for an option not given. fernStufe needs -1 for that because 0 is a
    // level --fern accepts; com can use 0 because --com starts at 1.
    int stufe = kHoechsteFirmware;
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
        throw Aufruffehler{LadeText(text::UngueltigerWert) + t};
    return n;
}

// Hilfe and Version are answered by main; the rest of a wrong call throws.
Optionen zerlegen(const QCommandLineParser &p)
{
    Optionen o;
    const auto wert = [&](const char *name) { return p.value(QString::fromLatin1(name)); };
    const auto gesetzt = [&](const char *name) { return p.isSet(QString::fromLatin1(name)); };
    if (!p.positionalArguments().isEmpty())
        throw Aufruffehler{LadeText(text::FalscherAufrufSim)};
    if (gesetzt("firmware"))
        o.stufe = zahl(wert("firmware"), 0, 9);
    if (gesetzt("code")) {
        o.code = wert("code");
        if (!codeGueltig(o.code))
            throw Aufruffehler{LadeText(text::UngueltigerWert) + o.code};
    }
    o.s.stumm = gesetzt("stumm");
    o.s.muell = wert("muell").toLatin1();
    o.s.muellDarin = wert("muell-darin").toLatin1();
    o.s.zeilenvorschub = gesetzt("zeilenvorschub");
    o.s.fruehesG = gesetzt("fruehes-g");
    if (gesetzt("version-falsch"))
        o.s.falscheVersion = zahl(wert("version-falsch"), 0, 9);
    if (gesetzt("langsam"))
        o.s.langsam = zahl(wert("langsam"), 0, 60000);
    if (gesetzt("auflegen-nach"))
        o.s.auflegenNach = zahl(wert("auflegen-nach"), 1, 1000000);
    if (gesetzt("auflegen-nach-gesendet"))
        o.s.auflegenNachGesendet = zahl(wert("auflegen-nach-gesendet"), 1, 1000000);
    o.s.einFeldFalsch = gesetzt("ein-feld-falsch");
    for (const char *kippen : {"kippen", "kippen-einmal"}) {
        if (gesetzt(kippen)) {
            o.s.kippStelle = zahl(wert(kippen), 0, 1000);
            o.s.kippNurErstes = QLatin1String(kippen) == QLatin1String("kippen-einmal");
        }
    }
    if (gesetzt("rauschen-nach"))
        o.s.rauschenNach = zahl(wert("rauschen-nach"), 1, 1000000);
    o.protokoll = gesetzt("protokoll");
    if (gesetzt("com"))
        o.com = zahl(wert("com"), 1, 4);
    o.ini = wert("ini");
    if (gesetzt("fern"))
        o.fernStufe = zahl(wert("fern"), 0, 9);
    o.zustand = wert("zustand");
    if ((!o.ini.isEmpty() && o.com == 0) || (!o.zustand.isEmpty() && o.fernStufe < 0))
        throw Aufruffehler{LadeText(text::FalscherAufrufSim)};
    // What it writes is no settings file, so it never replaces one.
    for (const QString &ziel : {o.zustand, o.ini})
        if (const Ausgabeziel z = ziel.isEmpty() ? Ausgabeziel::Frei : fremdeAusgabePruefen(ziel); z != Ausgabeziel::Frei)
            throw Aufruffehler{meldungAusgabeziel(z, ziel)};
    return o;
}

void optionenKennen(QCommandLineParser &p)
{
    // A name that zerlegen reads must be registered in one of these two lists. The value name "x"
    // is what makes Qt expect a value after the option; the switches in the second list have none.
    for (const char *mitWert : {"firmware", "code", "muell", "muell-darin", "version-falsch", "langsam",
                                "auflegen-nach", "auflegen-nach-gesendet", "kippen", "kippen-einmal", "rauschen-nach",
                                "com", "ini", "fern", "zustand"})
        p.addOption(QCommandLineOption(QString::fromLatin1(mitWert), QString(), QStringLiteral("x")));
    for (const char *schalter : {"stumm", "zeilenvorschub", "fruehes-g", "ein-feld-falsch", "protokoll"})
        p.addOption(QCommandLineOption(QString::fromLatin1(schalter)));
}

// The distant unit's settings as JSON with its level, whether a call is on
// and how many key strings it took; written whole, so a reader never sees
// half of it.
bool zustandSchreiben(const QString &pfad, const Simulator &lokal, QString *fehler)
{
    const Simulator &f = *lokal.ferne();
    return bytesSicherSchreiben(pfad,
                                datenAlsJson(f.einstellungen(), {{QStringLiteral("Firmware"), f.stufe()},
                                                                 {QStringLiteral("Verbunden"), lokal.fernVerbunden()},
                                                                 {QStringLiteral("Programmierungen"), f.programmierungen()}}),
                                fehler);
}

} // namespace

int main(int argc, char **argv)
{
    heimatordnerSetzen();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    optionenKennen(parser);
    const AufrufErgebnis aufruf = aufrufZerlegen(parser, app.arguments(), text::FalscherAufrufSim);
    if (aufruf.art == AufrufArt::Hilfe) {
        // The options, those of the program settings and of the distant
        // unit, then the exit codes.
        for (const Textlauf zeilen :
             {text::HilfeSim, text::HilfeSimEinFeldFalsch, text::HilfeSimWeitereStoerungen, text::HilfeSimStoerungen,
              text::HilfeSimCom, text::HilfeSimFern, text::HilfeSimVersion, text::HilfeSimEnde})
            out << TexteZeilenweise(zeilen);
        return 0;
    }
    if (aufruf.art == AufrufArt::Version) {
        out << versionsZeile(QStringLiteral("tad-sim")) << '\n';
        return 0;
    }
    Optionen o;
    try {
        if (aufruf.art == AufrufArt::Fehler)
            throw Aufruffehler{aufruf.fehler};
        o = zerlegen(parser);
    } catch (const Aufruffehler &f) {
        err << f.text << '\n';
        return 2;
    }

    Simulator einheit(o.stufe, o.code, o.s);
    if (o.fernStufe >= 0)
        einheit.ferneAnschliessen(Simulator(o.fernStufe, Werkscode()));
    QString fehler;
    if (!o.zustand.isEmpty() && !zustandSchreiben(o.zustand, einheit, &fehler)) {
        err << LadeText(text::ZustandNichtGeschrieben) << o.zustand << ": " << fehler << '\n';
        return 2;
    }
    PtySimulator pty(std::move(einheit));
    if (!pty.starten(&fehler)) {
        err << LadeText(text::PtyFehler) << fehler << '\n';
        return 1;
    }
    if (o.com != 0) {
        // What the README otherwise asks to do by hand.
        if (o.ini.isEmpty()) {
            ProgrammPfadeFuerWerkzeug();
            o.ini = gIniPfad;
        }
        if (!portGeraetSetzen(o.ini, o.com, pty.pfad())) {
            err << LadeText(text::EinstellungenNichtGeschrieben) << o.ini << '\n';
            return 1;
        }
        err << LadeText(text::SimEingetragen).arg(o.com).arg(pty.pfad(), o.ini) << Qt::endl;
    }
    const Simulator &sim = pty.simulator();
    QObject::connect(&pty, &PtySimulator::aufgelegt, &app, [&] {
        err << LadeText(text::LeitungGetrennt) << Qt::endl;
        app.quit();
    });
    if (o.protokoll)
        QObject::connect(&pty, &PtySimulator::empfangen, &app, [&](char c) { err << c << Qt::flush; });
    int programmiert = 0;
    QObject::connect(&pty, &PtySimulator::empfangen, &app, [&](char) {
        if (pty.simulator().programmierungen() != programmiert) {
            programmiert = pty.simulator().programmierungen();
            // The new personal code stays out of the log.
            err << '\n' << LadeText(text::SimProgrammiert) << Qt::endl;
        }
    });
    if (sim.ferne()) {
        QObject::connect(&pty, &PtySimulator::empfangen, &app,
                         [&, fernProgrammiert = 0, verbunden = false](char) mutable {
                             const int p = sim.ferne()->programmierungen();
                             if (p == fernProgrammiert && verbunden == sim.fernVerbunden())
                                 return;
                             if (p != fernProgrammiert)
                                 err << '\n' << LadeText(text::FernerTadProgrammiert) << Qt::endl;
                             fernProgrammiert = p;
                             verbunden = sim.fernVerbunden();
                             if (!o.zustand.isEmpty() && !zustandSchreiben(o.zustand, sim, &fehler))
                                 err << LadeText(text::ZustandNichtGeschrieben) << o.zustand << ": " << fehler
                                     << Qt::endl;
                         });
    }
    out << pty.pfad() << Qt::endl;
    return app.exec();
}
