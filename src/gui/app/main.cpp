// tad-remote: the program. An optional argument names a settings file that
// is loaded after start-up as the Load command would.

#include "frmmditad.h"
#include "installationspruefung.h"
#include "programmstart.h"

#include "core/model/aufruf.h"
#include "core/model/benutzerordner.h"
#include "core/model/dateiname.h"
#include "core/model/endesignale.h"
#include "core/model/ortszeit.h"
#include "core/model/stringtabelle.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

// Qt's own window-system options, so they pass through to QApplication.
void qtOptionenKennen(QCommandLineParser &p)
{
    for (const char *mitWert : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                                "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
                                "style", "stylesheet"}) {
        QCommandLineOption o(QString::fromLatin1(mitWert), QString(), QStringLiteral("x"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    for (const char *schalter : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        p.addOption(QCommandLineOption(QString::fromLatin1(schalter)));
}

} // namespace

int main(int argc, char **argv)
{
    // A file-size limit must end in the short-write message, not in the
    // signal that would kill the program before it.
    std::signal(SIGXFSZ, SIG_IGN);
    // A logout, kill or Ctrl+C ends the program the way "Beenden" does,
    // asking nothing (the main window's vonAussenBeenden); noted from here
    // on, handled once the main window is there.
    tad::signaleUebernehmen();
    // The home folder as every later look-up is to find it, also when the
    // environment has no HOME.
    tad::heimatordnerSetzen();
    tad::ortszeitEinmalLesen();
    // Help, version and a wrong call are answered before the window system
    // is opened: they need no display, and "--help" is never a file name.
    // A file's name as the system passed it, also one that begins with a
    // byte-order mark (Qt's own decoding of the arguments drops it).
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << tad::dateinameText(argv[i]);
    QCommandLineParser parser;
    qtOptionenKennen(parser);
    const QCommandLineOption pruefen(QStringLiteral("pruefen"));
    parser.addOption(pruefen);
    const tad::AufrufErgebnis aufruf = tad::aufrufZerlegen(parser, argumente, tad::text::FalscherAufrufTadRemote);
    QTextStream out(stdout);
    switch (aufruf.art) {
    case tad::AufrufArt::Hilfe: out << tad::TexteZeilenweise(tad::text::HilfeTadRemote); return out.flush(), 0;
    case tad::AufrufArt::Version:
        out << tad::versionsZeile(QStringLiteral("tad-remote")) << '\n';
        return out.flush(), 0;
    case tad::AufrufArt::Fehler:
        QTextStream(stderr) << aufruf.fehler << '\n';
        return 2;
    case tad::AufrufArt::Weiter:
        break;
    }
    if (parser.positionalArguments().size() > 1) {
        QTextStream(stderr) << tad::LadeText(tad::text::FalscherAufrufTadRemote) << '\n';
        return 2;
    }

    tad::ui::startVorbereiten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tad-remote"));
    tad::ui::deutschLaden();
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    auto haupt = tad::ui::programmStarten(programm.absolutePath(), programm.completeBaseName());
    const tad::Endesignal ende;
    QObject::connect(&ende, &tad::Endesignal::unterbrochen, haupt.get(), [&haupt] { haupt->vonAussenBeenden(); });
    if (parser.isSet(pruefen)) {
        // After the whole start-up, so the check sees what a start writes.
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(tad::ui::installationPruefen(out)); });
    } else if (!parser.positionalArguments().isEmpty()) {
        haupt->dateiLaden(QFileInfo(parser.positionalArguments().at(0)).absoluteFilePath());
    }
    return app.exec();
}
