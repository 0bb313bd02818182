#pragma once
// The work of the file commands on the record: start-up, load, save, a
// batch of files, and the checks of the files a call names.

#include "kommandozeile.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace tadtool {

// The program's start-up as far as the record is concerned: Offline
// (level 7), or with a unit of the given level connected.
void starten(std::optional<int> firmware);

void laden(const QString &pfad, std::optional<int> firmware, QTextStream &err);

void speichern(const QString &pfad);

// Runs arbeit for every file; a bad file's message goes to err and the
// others still run, so one broken file does not stop a batch.
int jedeDatei(const QStringList &dateien, QTextStream &err, const std::function<void(const QString &)> &arbeit);

void dateienPruefen(const Aufruf &a, int anzahl);

// Before anything is written: no output overwrites an input or another output.
// Standard input and output ("-") are no files that could meet.
void zielePruefen(QStringList eingaben, QStringList ausgaben);

} // namespace tadtool
