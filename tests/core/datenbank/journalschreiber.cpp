// A second writer for the journal's tests: stores N entries in the database
// file it is given, each through a connection of its own as a transfer
// does, and prints each entry's id once it is committed.
//
//   journalschreiber DATEI N KENNUNG

#include "core/datenbank/journal.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 4)
        return 2;
    const tad::Datenbankort ort{QStringLiteral("QSQLITE"), a.at(1)};
    const int anzahl = a.at(2).toInt();
    int fehler = 0;
    for (int i = 0; i < anzahl; ++i) {
        tad::Uebertragung u;
        u.vorgang = tad::Vorgang::Programmieren;
        u.erledigt = true;
        u.datei = QStringLiteral("/anlagen/%1-%2.dat").arg(a.at(3)).arg(i % 10);
        u.bezeichnung = a.at(3);
        const tad::Journaleintrag e = tad::journaleintrag(u);
        tad::Datenbank db(ort);
        if (!db.bereit() || !tad::eintragSpeichern(db, e)) {
            std::fprintf(stderr, "%s\n", qPrintable(db.meldung()));
            ++fehler;
            continue;
        }
        std::printf("%s\n", qPrintable(e.id));
        std::fflush(stdout);
    }
    return fehler == 0 ? 0 : 1;
}
