#pragma once
// The parsing of a call of tadtool: its options checked, the call taken apart.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tadtool {

struct Aufruf {
    QString befehl;
    QStringList dateien;
    std::optional<int> firmware;
    QString basis;
    QHash<QString, QString> werte;   // --pdf, --pdf-dir, --out-dir, --ereignis
    bool lesbar = false;   // diff: the German table of labels and values
    bool json = false;     // check: one JSON line per file
    bool pruefung = false; // report: with the findings of the check
};

// The arguments with every option known; an unknown one throws Fehler.
QStringList optionenPruefen(const QStringList &args);

Aufruf zerlegen(const QStringList &args);

} // namespace tadtool
