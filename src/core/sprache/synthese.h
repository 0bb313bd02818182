#pragma once
// The words a called person hears, made into samples by the synthetic
// German voice: one 16-bit mono recording with the sample at which each
// word begins, as the synthesizer reports it. The unit plays recordings of
// its own; this is an approximation of what they say, not of how.

#include "sprachergebnis.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace tad {

struct Wortmarke {
    int wort;     // index into the words spoken
    qint64 probe; // the sample it begins at
    bool operator==(const Wortmarke &) const = default;
};

struct Aufnahme {
    int rate = 0; // samples per second
    QVector<qint16> proben;
    QList<Wortmarke> woerter; // in the order the synthesizer reported them
    double sekunden() const { return rate > 0 ? double(proben.size()) / rate : 0; }
};

// The words as the synthesizer reads them: each as it stands (digits as
// digits), the vocabulary's "Pause" as a pause, the spacer "-" as nothing.
// anfang receives the position (from 1, in characters) where each word's
// text begins, -1 for a word that is not read.
QString sprechtext(const QStringList &worte, QList<int> *anfang = nullptr);

// Synthesizes worte into aus. Runs in the calling thread; one synthesis
// at a time in the process (the synthesizer has one state). Stops early,
// with Abgebrochen, once abbrechen is set.
SprachErgebnis synthetisieren(const QStringList &worte, Aufnahme &aus, const std::atomic<bool> *abbrechen = nullptr);

// Where the synthesizer's data are, once it was started ("" before).
QString sprachdatenOrt();

} // namespace tad
