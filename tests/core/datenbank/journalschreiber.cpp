// A second writer for the journal's tests: stores N entries, each through
// a connection of its own as a transfer does, and prints each entry's id
// once it is stored.
//
//   journalschreiber DATEI N KENNUNG
//
// DATEI is an SQLite file, or "-": the register the program settings in
// TAD_PROGRAMMORDNER choose, through the one call a transfer makes (for a
// server: this machine's queue, then the server).
//
// An entry refused because the other writer held the file's lock longer
// than a connection waits is stored again, under its id, as a queue sends
// one again. A writer that stores entry after entry takes the lock again
// moments after it let it go, and on a loaded machine it is held up while
// it has it; the lock goes to whoever asks the moment it is free, not to
// whoever has waited longest, so how often one of two such writers gives
// up after its wait depends on the machine. Every other failure is one.

#include "core/datenbank/journal.h"
#include "core/datenbank/registerort.h"
#include "core/model/programmeinstellungen.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The database's message when e could not be stored; empty when it was.
QString ablegen(const tad::Journaleintrag &e, const tad::Datenbankort &ort)
{
    if (ort.istServer())
        return tad::eintragAblegen(e, ort);
    for (;;) {
        tad::Datenbank db(ort);
        if (db.bereit() && tad::eintragSpeichern(db, e))
            return QString();
        if (db.status() != tad::DatenbankStatus::Gesperrt)
            return db.meldung();
    }
}

} // namespace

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
        if (const QString meldung = ablegen(e, ort); !meldung.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(meldung));
            ++fehler;
            continue;
        }
        std::printf("%s\n", qPrintable(e.id));
        std::fflush(stdout);
    }
    return fehler == 0 ? 0 : 1;
}
