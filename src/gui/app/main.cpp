// tad-remote: the program. An optional argument names a settings file that
// is loaded after start-up as the Load command would.

#include "frmmditad.h"
#include "programmstart.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit must end in the short-write message, not in the
    // signal that would kill the program before it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tad-remote"));
    tad::ui::deutschLaden();
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    auto haupt = tad::ui::programmStarten(programm.absolutePath(), programm.completeBaseName());
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1)
        haupt->dateiLaden(QFileInfo(argumente.at(1)).absoluteFilePath());
    return app.exec();
}
