// Looks texts up as the program does, for test_stringtabelle to watch what
// a number without an entry does: each argument N is LadeText(N), VON-BIS
// is TexteVerbinden(VON, BIS); one line of output each.
//
//   textnachschlagen N|VON-BIS ...

#include "core/model/stringtabelle.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList a = QCoreApplication::arguments();
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QStringList teile = a.at(i).split(QLatin1Char('-'));
        out << (teile.size() == 2 ? tad::TexteVerbinden({teile.at(0).toInt(), teile.at(1).toInt()})
                                  : tad::LadeText(a.at(i).toInt()))
            << '\n' << Qt::flush;
    }
    return 0;
}
