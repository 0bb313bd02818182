#pragma once
// What a transfer with a unit asks of the one who runs it, a window of the
// program or tadtool. The procedures of this folder (stufenklaerung.h,
// programmierablauf.h, rueckleseablauf.h, fernablauf.h) take every step
// and word every message; a front end only presents: it shows a message,
// answers a question, draws the progress, and decides what of a result it
// writes into the program state. None of them writes the state itself.

#include "core/model/taddaten.h"
#include "core/model/texte.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tad {

class Verbindung;
struct Pruefergebnis;
struct Taktauftrag;

// A message as a procedure words it: a window shows it in a box, tadtool
// as a line "titel: text" on standard error. A warning (the firmware
// warning before a transfer that does not start) is a box with the
// exclamation mark too, and on a line front end its title stands above it.
struct Mitteilung {
    enum class Art { Stopp, Ausrufezeichen, Warnung };
    Art art = Art::Ausrufezeichen;
    QString titel; // empty: the program's title in a box, no title on a line
    QString text;
    int hilfeThema = 0; // a help topic the box offers, 0 none
};

// The user's cancel as every front end words it (1950/1951).
Mitteilung abbruchMitteilung();

// The personal code typed for a read-back.
struct Codeantwort {
    std::optional<QString> code; // nothing when none was typed
    // Why none was typed when the front end has said so itself (a line
    // that is no code): the journal's text. Empty: the user declined, and
    // the procedure tells that the code was not accepted.
    QString meldung;
};

// A check after programming that read the unit back, for the front end to show.
struct Pruefbericht {
    const TADDaten &gesendet; // the record sent, with the code now current
    int stufe;
    const Pruefergebnis &ergebnis;
    const QDateTime &zeit; // of the programming, as its backup names it
};

class Bedienung {
public:
    virtual ~Bedienung() = default;

    // The device of the exchange; nothing, with the reason in *fehler,
    // when the port choice names none.
    virtual std::optional<QString> geraet(QString *fehler) = 0;
    // The open error as this front end names the port, in the transfer's
    // own words (text::SendenOeffnungsfehler, FernOeffnungsfehler,
    // EmpfangOeffnungsfehler for a read-back and the query).
    virtual QString oeffnungsfehler(const QString &systemFehler, Textlauf texte) const = 0;
    // A line error (string textNr) during an exchange; true ends it as
    // Cancel does (the port is closed then).
    virtual bool leitungsfehler(int textNr) = 0;
    // The exchange's port is open: where a cancel of this front end can reach it.
    virtual void verbunden(Verbindung &) {}
    // A cancel that came while no exchange ran (tadtool: a signal); asked
    // before each exchange and after each question.
    virtual bool abbruchVerlangt() const { return false; }

    virtual void melden(const Mitteilung &m) = 0;
    // The message of the user's cancel: a window that closes on its cancel
    // may leave it unsaid.
    virtual void abgebrochen(const Mitteilung &m) { melden(m); }
    // The values brought into range when a record read is taken over.
    virtual void korrigiert(const QStringList &korrekturen);
    // A backup or a journal entry that could not be stored (the transfer stands).
    virtual void sicherungFehlt(const QString &fehler) = 0;
    virtual void journalFehlt(const QString &fehler) = 0;
    // The entry is kept on this machine because the firm's server was not
    // reached (grund: why); it is sent when it can be. A window's status
    // bar shows the queue already.
    virtual void eintragWartet(const QString &) {}

    // The unit's level, asked with the query of stufenklaerung.h and this
    // front end's rule for a level above the supported ones (a window
    // offers to end the program, tadtool ends the command). Nothing when
    // none was obtained; its messages are told.
    virtual std::optional<int> stufeErfragen();
    // While the query runs (a window's notice and hourglass); the query's
    // failure, if any, is told when it has ended.
    virtual void abfrageBeginnt() {}
    virtual void abfrageEndet(const std::optional<Mitteilung> &fehler);

    // The key string with this front end's progress (taktSenden's result);
    // what went out before it ("P", the code as asterisks).
    virtual bool tastenSenden(Verbindung &v, const Taktauftrag &a);
    virtual void echo(const QString &) {}

    // The read-back: while the blocks come; then whether the user takes
    // the reception to be evaluated (a window's "Fertig"; false: cancelled).
    virtual void empfangBeginnt() {}
    virtual void empfangEndet() {}
    virtual bool empfangBestaetigt() { return true; }
    virtual Codeantwort code() = 0;

    // Whether to read the unit back after a confirmed programming, asked
    // then (a window's check box may change meanwhile); while it runs; its
    // result once it read something.
    virtual bool pruefenGewuenscht() { return false; }
    virtual void pruefungBeginnt() {}
    virtual void pruefungEndet() {}
    virtual void pruefungZeigen(const Pruefbericht &) {}

    // What to take over. After a programming the unit confirmed (local or
    // remote): the code it now opens with, which is the current one from
    // now on. After a read-back: the record read, of level stufe; a
    // failure (a file that cannot be written) comes back as the message
    // the user was given, and the read-back has failed.
    virtual void codeUebernehmen(const QString &) {}
    virtual QString datenUebernehmen(const TADDaten &, int) { return {}; }
};

} // namespace tad
