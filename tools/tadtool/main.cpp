// tadtool: the core of the program on the command line, for technicians
// and scripts.

#include "befehle.h"
#include "bericht.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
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
