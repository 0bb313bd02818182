// tadtool: the core of the program on the command line, for technicians
// and scripts.

#include "anzeige.h"
#include "befehle.h"
#include "bericht.h"
#include "fehler.h"
#include "unterbrechung.h"

#include "core/model/benutzerordner.h"
#include "core/model/dateiname.h"
#include "core/model/ortszeit.h"
#include "core/model/stringtabelle.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    // Before anything else: a kill or a closed terminal in the first
    // moments of a transfer cancels it like Ctrl+C instead of ending the
    // process with the unit in programming mode.
    tad::signaleUebernehmen();
    tad::heimatordnerSetzen();
    tad::ortszeitEinmalLesen();
    // A file-size limit must end in the short-write message, not in the
    // signal that would kill the program before it.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader that stops early (| head) ends the tool quietly, even when
    // the caller ignored SIGPIPE.
    std::signal(SIGPIPE, SIG_DFL);
    const std::unique_ptr<QCoreApplication> app = tadtool::anwendung(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile raw;
    if (!raw.open(stdout, QIODevice::WriteOnly))
        return tadtool::kEingabeFehler;
    // The names as the system passed them: one that Qt's file functions
    // would take for another (bytes that are no UTF-8) is refused before
    // anything is read or written, instead of being reported as missing or
    // written under a name nobody asked for.
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray roh(argv[i]);
        const std::optional<QString> name = tad::dateinameLesen(roh);
        if (!name) {
            err << tad::LadeText(tad::text::DateinameKeinUtf8) << tadtool::rohnameAnzeige(roh) << '\n';
            return tadtool::kEingabeFehler;
        }
        args << *name;
    }
    const int ende = tadtool::ausfuehren(args, out, err, raw);
    out.flush();
    const bool rohGeschrieben = raw.flush();
    // Output that did not arrive whole (a full disk, a size limit) is a
    // failure; a reader that stopped early ends the process by SIGPIPE,
    // quietly, as other tools do.
    const bool geschrieben = out.status() == QTextStream::Ok && rohGeschrieben
                             && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!geschrieben) {
        const QString grund = raw.error() != QFileDevice::NoError ? raw.errorString()
                                                                  : QString::fromLocal8Bit(std::strerror(errno));
        err << tad::LadeText(tad::text::AusgabeNichtGeschrieben) << grund << '\n';
    }
    err.flush();
    return geschrieben || ende != tadtool::kErfolg ? ende : tadtool::kEingabeFehler;
}
