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
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// How often a signal during the start-up looks for a window to cancel.
constexpr int kStartAbbruchAbstandMs = 50;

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
    // Listened to before the start-up, whose firmware query may wait for
    // the unit and then for an answer to its message: a signal meanwhile
    // answers each such window as its Cancel does, and the program ends
    // as soon as its event loop runs.
    const tad::Endesignal ende;
    std::unique_ptr<tad::ui::frmMDITAD> haupt;
    std::function<void()> startAbbrechen = [&] {
        if (haupt)
            return;
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
        QTimer::singleShot(kStartAbbruchAbstandMs, &app, startAbbrechen);
    };
    QObject::connect(&ende, &tad::Endesignal::unterbrochen, &app, [&] {
        if (haupt)
            haupt->vonAussenBeenden();
        else
            startAbbrechen();
    });
    haupt = tad::ui::programmStarten(programm.absolutePath(), programm.completeBaseName());
    if (ende.eingetreten()) {
        QTimer::singleShot(0, haupt.get(), [&haupt] { haupt->vonAussenBeenden(); });
        return app.exec();
    }
    if (parser.isSet(pruefen)) {
        // After the whole start-up, so the check sees what a start writes.
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(tad::ui::installationPruefen(out)); });
    } else if (!parser.positionalArguments().isEmpty()) {
        haupt->dateiLaden(QFileInfo(parser.positionalArguments().at(0)).absoluteFilePath());
    }
    return app.exec();
}
