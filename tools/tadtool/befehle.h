#pragma once
// The commands of tadtool, each working on the core as the program does.

#include "kommandozeile.h"

#include <QLatin1String>
#include <QStringList>
#include <QTextStream>

#include <span>

namespace tadtool {

struct Lauf;

enum Ende { kErfolg = 0, kEingabeFehler = 1, kAufrufFehler = 2 };

// How many files a command takes, checked before it runs: exactly that
// many, or one of these.
inline constexpr int kEineOderMehr = -1; // one or more, each on its own
inline constexpr int kEigene = -2;       // the command reads its arguments itself
inline constexpr int kBeliebig = -3;     // none or more

struct Befehl {
    QLatin1String name;
    int dateien;
    int (*ausfuehren)(const Lauf &);
    // What its arguments are, for the completion (the values of options
    // are their own).
    Wert argumente;
    // Its lines of the help: "  NAME ARGUMENTS  what it does", longer
    // descriptions on lines of their own below (hilfe.h); weitere for lines
    // elsewhere in the string table.
    tad::Textlauf hilfe;
    tad::Textlauf weitere{};
};

// Every command, in the order of the help.
std::span<const Befehl> befehle();

// Runs one command line (without the program name); output goes to out and
// err, raw bytes of the block command to rawOut.
int ausfuehren(const QStringList &args, QTextStream &out, QTextStream &err, QIODevice &rawOut);

} // namespace tadtool
