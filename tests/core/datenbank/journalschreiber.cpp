// A second writer for the journal's tests: stores N entries, each through
// a connection of its own as a transfer does, and prints each entry's id
// once it is stored.
//
//   journalschreiber DATEI N KENNUNG
//
// DATEI is an SQLite file, or "-": the register the program settings in
// TAD_PROGRAMMORDNER choose, through the one call a transfer makes (for a
// server: this machine's queue, then the server).

#include "core/datenbank/journal.h"
#include "core/datenbank/registerort.h"
#include "core/model/programmeinstellungen.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 4)
        return 2;
    const bool einstellungen = a.at(1) == QLatin1String("-");
    if (einstellungen)
        tad::ProgrammPfadeSetzen(QString(), QStringLiteral("tad-remote"));
    const tad::Datenbankort ort = einstellungen ? tad::registerOrt() : tad::sqliteOrt(a.at(1));
    const int anzahl = a.at(2).toInt();
    int fehler = 0;
    for (int i = 0; i < anzahl; ++i) {
        tad::Uebertragung u;
        u.vorgang = tad::Vorgang::Programmieren;
        u.erledigt = true;
        u.datei = QStringLiteral("/anlagen/%1-%2.dat").arg(a.at(3)).arg(i % 10);
        u.bezeichnung = a.at(3);
        const tad::Journaleintrag e = tad::journaleintrag(u);
        if (const QString meldung = tad::eintragAblegen(e, ort); !meldung.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(meldung));
            ++fehler;
            continue;
        }
        std::printf("%s\n", qPrintable(e.id));
        std::fflush(stdout);
    }
    return fehler == 0 ? 0 : 1;
}
