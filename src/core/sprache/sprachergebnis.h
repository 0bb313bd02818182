#pragma once
// How listening to a text ended, and what to tell the user: speech works
// only where the synthesizer, its German voice and (to play) an audio
// device are there; everything else of the program works without them.

#include <QMetaType>
#include <QString>

namespace tad {

enum class SprachStatus {
    Ok,
    Leer,            // nothing to speak
    BibliothekFehlt, // libespeak-ng (or libpcaudio, to play) cannot be loaded
    DatenFehlen,     // the synthesizer's data are missing
    StimmeFehlt,     // no German voice
    KeinAudiogeraet, // no audio device or sound server to play on
    Abgebrochen,     // stopped by the user
    Fehler,          // the synthesis failed otherwise
};

struct SprachErgebnis {
    SprachStatus status = SprachStatus::Ok;
    QString detail; // the library's or the system's own words, when there are any
    bool ok() const { return status == SprachStatus::Ok; }
};

// The message for the user; empty for Ok and Abgebrochen.
QString sprachMeldung(const SprachErgebnis &e);

} // namespace tad

Q_DECLARE_METATYPE(tad::SprachErgebnis)
