#pragma once
// The speech libraries, loaded when first needed rather than linked: a
// machine without them still runs the program, and "Anhören" says why it
// cannot speak. The synthesizer (libespeak-ng) makes the samples; the
// audio library it plays through itself (libpcaudio: a sound server, else
// the sound card) plays them. Their declarations come from their
// development packages, so a changed interface fails the build.

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <QString>

#include <optional>

namespace tad {

struct Synthesizer {
    decltype(&espeak_Initialize) initialisieren = nullptr;
    decltype(&espeak_SetVoiceByName) stimmeWaehlen = nullptr;
    decltype(&espeak_SetParameter) parameterSetzen = nullptr;
    decltype(&espeak_SetSynthCallback) rueckrufSetzen = nullptr;
    decltype(&espeak_Synth) sprechen = nullptr;
    decltype(&espeak_Info) info = nullptr;
};

struct Audio {
    decltype(&create_audio_device_object) geraetAnlegen = nullptr;
    decltype(&audio_object_open) oeffnen = nullptr;
    decltype(&audio_object_write) schreiben = nullptr;
    decltype(&audio_object_drain) leeren = nullptr;
    decltype(&audio_object_flush) verwerfen = nullptr;
    decltype(&audio_object_close) schliessen = nullptr;
    decltype(&audio_object_destroy) freigeben = nullptr;
    decltype(&audio_object_strerror) fehlertext = nullptr;
};

// The libraries' names; tests name ones that do not exist.
struct Sprachbibliotheken {
    QString synthesizer = QStringLiteral("libespeak-ng.so.1");
    QString audio = QStringLiteral("libpcaudio.so.0");
};
// Takes effect at the next load (a library loaded before stays in the process).
void sprachbibliothekenSetzen(const Sprachbibliotheken &namen);

// Loaded once; nothing, with the loader's words in fehler, when it cannot
// be. The functions are the caller's copy: a library is never unloaded, so
// they stay valid while names set anew take effect at the next load.
std::optional<Synthesizer> synthesizerLaden(QString *fehler);
std::optional<Audio> audioLaden(QString *fehler);

} // namespace tad
