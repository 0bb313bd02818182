// tadtool: the core of the program on the command line, for technicians
// and scripts.

#include "befehle.h"
#include "bericht.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit must end in the short-write message, not in the
    // signal that would kill the program before it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::unique_ptr<QCoreApplication> app = tadtool::anwendung(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile raw;
    if (!raw.open(stdout, QIODevice::WriteOnly))
        return tadtool::kEingabeFehler;
    const int ende = tadtool::ausfuehren(app->arguments().mid(1), out, err, raw);
    out.flush();
    err.flush();
    return ende;
}
