#pragma once
// What every program's command line shares: --help and --version, "--"
// ending the options, and an unknown option as an error that names it.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace tad {

enum class AufrufArt { Weiter, Hilfe, Version, Fehler };

struct AufrufErgebnis {
    AufrufArt art = AufrufArt::Weiter;
    QString fehler;   // with Fehler: the message (the unknown option named)
};

// Adds -h/--help and --version to parser, then parses args (with the
// program name first). falscherAufruf is the string-table number of the
// program's own message of a wrong call, given when Qt's reason is not an
// unknown option. No text is looked up unless the call is wrong: a program
// parses before it reads its string table.
AufrufErgebnis aufrufZerlegen(QCommandLineParser &parser, const QStringList &args, int falscherAufruf);

// "name 1.0.104": the line of --version.
QString versionsZeile(const QString &name);

} // namespace tad
