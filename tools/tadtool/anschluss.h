#pragma once
// What the tadtool commands that talk to a unit share: the port options
// (--port DEVICE, or --com N with the "Ports" mapping of the program
// settings file, --ini PATH), the line-error handling without a box, the
// personal code typed by the technician, the progress line of a send, and
// the record as the program holds it Offline. The transfers' front end is
// werkzeugbedienung.h.

#include "core/model/dateibefehle.h"
#include "core/model/texte.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace tad {
struct Mitteilung;
struct Taktauftrag;
}

namespace tadtool {

class Unterbrechung;

struct Anschluss {
    QString geraet;
    int com = 0;   // 1..4 when given as --com
};

// The message of a wrong call on err; the exit code for it.
int falscherAufruf(QTextStream &err);

// Takes the port options out of args; the other arguments are left in
// rest. Returns kErfolg, or the exit code after the message on err.
int anschlussLesen(const QStringList &args, Anschluss &a, QStringList &rest, QTextStream &err);

// The open-error message: with the COM number when one was given, the
// device as it was named otherwise.
QString oeffnungsfehler(const Anschluss &a, const QString &systemFehler,
                        tad::Textlauf texte = tad::text::EmpfangOeffnungsfehler);

// Not interactive: a line error is reported and ends the exchange as
// Cancel would.
bool leitungsfehler(QTextStream &err, int textNr);
// The line that no valid data came from the unit (text::KeineGueltigenDatenTitel:
// text::KeineGueltigenDaten).
QString keineGueltigenDaten();
// A transfer's message on err, on a line of its own: "titel: text", a
// warning's title on the line above its text, a text without a title alone.
void mitteilungSchreiben(QTextStream &err, const tad::Mitteilung &m);
// The message of a transfer cancelled (Ctrl+C, or no confirmation), on a
// line of its own; kEingabeFehler.
int abgebrochen(QTextStream &err);

// The personal code: typed on the terminal without echo (asked on err),
// or the first line of standard input when that is not a terminal. Never
// an argument, so it is not seen in the process list or a shell history.
// Nothing on Ctrl+C (strgC.eingetreten() then), and nothing after the
// message on err when no code came (the input ended) or the line is none
// (CodePruefen: four digits 0-9, as the codes dialog takes them; a line
// without an end is read no further than kZeileHoechstens bytes); the
// terminal has its echo back either way. grund, when given, gets the
// message said when no code came.
std::optional<QString> codeLesen(Unterbrechung &strgC, QTextStream &err, QString *grund = nullptr);

// The progress after n characters of a send: "n/total characters sent,
// remaining time", redrawn in place on a terminal, plain lines otherwise.
void fortschrittZeigen(QTextStream &err, const tad::Taktauftrag &a, int n);
// Ends a line being redrawn in place (a send that stopped short), so that
// a message after it starts on a line of its own.
void fortschrittAbschliessen(QTextStream &err);

// Takes --keine-sicherung out of rest; whether the record is to be backed
// up (as the program's windows keep it: same folder, names and pruning).
bool sicherungGewuenscht(QStringList &rest);
// The program's paths, looked up as the program finds them when they are
// not known yet: a transfer keeps the program's backups and journal.
void programmPfade();

// The program's start-up Offline, then, when pfad is given, that file
// loaded as Load does it Offline (its level becomes the current one).
// False after the message on err.
bool offlineStarten(const QString &pfad, QTextStream &err);

} // namespace tadtool
