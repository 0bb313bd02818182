#pragma once
// The parsing of a call of tadtool: its options checked, the call taken apart.

#include "core/model/texte.h"

#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tadtool {

// What follows an option: how its value is checked before any command
// runs (a bad one is a wrong call), and what the completion offers for it.
enum class Wert {
    Keiner,    // a switch
    Stufe,     // a firmware level, one digit as a unit reports it
    Com,       // 1..4, a COM port of the program settings
    Geraet,    // a serial device
    Ini,       // a program settings file
    Dat,       // a settings file
    Pdf,       // a PDF file
    PdfOrdner, // a folder for PDFs
    Ordner,    // a folder for settings files
    Ereignis,  // an event of the unit (ereignisName)
    Schleife,  // a loop, 1..3
    Wav,       // a WAV file
    Text,      // any text, also an empty one (a search)
    Datei,     // a file of any kind (a saved block)
};

struct Option {
    QLatin1String name;
    Wert wert;
    // Lines of its own in the help, for an option of every command; one of
    // a few commands is named in their lines (hilfe.h).
    tad::Textlauf hilfe{};
};

// Every option of every command.
std::span<const Option> optionen();

struct Aufruf {
    QString befehl;
    QStringList dateien;
    std::optional<int> firmware;
    QString basis;
    QHash<QString, QString> werte;   // --pdf, --pdf-dir, --out-dir, --ereignis, --schleife, --wav, --suche, --ini
    bool lesbar = false;   // diff: the German table of labels and values
    bool json = false;     // check, anlagen, verlauf: one JSON line per file or entry
    bool pruefung = false; // report: with the findings of the check
};

// The arguments with every option known and every option's value checked;
// an unknown option or a bad value throws Fehler.
QStringList optionenPruefen(const QStringList &args);

Aufruf zerlegen(const QStringList &args);

} // namespace tadtool
