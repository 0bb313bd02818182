// tadtool-dokumente: writes tadtool's manual page (from its frame) and its
// bash completion, made from the tables its help is made of. Run by the
// build; it fails when the help leaves out a command or an option.
//
//     tadtool-dokumente VORLAGE MANUALSEITE VERVOLLSTAENDIGUNG

#include "hilfe.h"

#include "core/model/dateieinlesen.h"
#include "core/model/dateischreiben.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    if (const QString luecke = tadtool::hilfeLuecke(); !luecke.isEmpty()) {
        err << luecke << '\n';
        return 1;
    }
    const tad::Dateiinhalt vorlage = tad::dateiEinlesen(args.at(1), 1 << 20);
    if (!vorlage.ok) {
        err << args.at(1) << ": " << vorlage.fehler << '\n';
        return 1;
    }
    const QString seite = tadtool::manSeite(QString::fromUtf8(vorlage.bytes));
    QString fehler;
    for (const auto &[pfad, inhalt] : {std::pair{args.at(2), seite}, std::pair{args.at(3), tadtool::vervollstaendigung()}})
        if (!tad::bytesSicherSchreiben(pfad, inhalt.toUtf8(), &fehler)) {
            err << pfad << ": " << fehler << '\n';
            return 1;
        }
    return 0;
}
