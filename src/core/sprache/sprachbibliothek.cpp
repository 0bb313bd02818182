#include "sprachbibliothek.h"

#include <dlfcn.h>

#include <mutex>

namespace tad {

namespace {
std::mutex sperre;
Sprachbibliotheken namen;
// A loaded library stays loaded for the process (it is never closed): its
// functions may run on a worker at any time.
Synthesizer synthesizer;
Audio audio;

template <typename F> bool holen(void *modul, const char *name, F &ziel)
{
    ziel = reinterpret_cast<F>(dlsym(modul, name));
    return ziel != nullptr;
}

// The sound card library prints its own English lines to stderr when no
// device opens; the program says so itself, in German.
void alsaStill(const char *, int, const char *, int, const char *, ...) {}

void *laden(const QString &name, QString *fehler)
{
    void *m = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m && fehler)
        *fehler = QString::fromLocal8Bit(dlerror());
    return m;
}

bool aufloesen(void *m, Synthesizer &s)
{
    return holen(m, "espeak_Initialize", s.initialisieren) && holen(m, "espeak_SetVoiceByName", s.stimmeWaehlen)
           && holen(m, "espeak_SetParameter", s.parameterSetzen)
           && holen(m, "espeak_SetSynthCallback", s.rueckrufSetzen) && holen(m, "espeak_Synth", s.sprechen)
           && holen(m, "espeak_Info", s.info);
}

bool aufloesen(void *m, Audio &a)
{
    if (!holen(m, "create_audio_device_object", a.geraetAnlegen) || !holen(m, "audio_object_open", a.oeffnen)
        || !holen(m, "audio_object_write", a.schreiben) || !holen(m, "audio_object_drain", a.leeren)
        || !holen(m, "audio_object_flush", a.verwerfen) || !holen(m, "audio_object_close", a.schliessen)
        || !holen(m, "audio_object_destroy", a.freigeben) || !holen(m, "audio_object_strerror", a.fehlertext))
        return false;
    using AlsaMelder = void (*)(const char *, int, const char *, int, const char *, ...);
    int (*melderSetzen)(AlsaMelder) = nullptr;
    if (holen(m, "snd_lib_error_set_handler", melderSetzen))
        melderSetzen(alsaStill);
    return true;
}

// The functions of library name, loaded and looked up once; bereit tells
// that they were. The caller gets its own copy: other names set meanwhile
// clear the table, never what a worker is calling through.
template <typename Funktionen>
std::optional<Funktionen> einmalLaden(Funktionen &ziel, bool bereit, const QString &name, QString *fehler)
{
    if (bereit)
        return ziel;
    void *m = laden(name, fehler);
    if (!m)
        return std::nullopt;
    Funktionen f;
    if (!aufloesen(m, f)) {
        if (fehler)
            *fehler = QString::fromLocal8Bit(dlerror());
        return std::nullopt;
    }
    ziel = f;
    return ziel;
}
} // namespace

void sprachbibliothekenSetzen(const Sprachbibliotheken &n)
{
    const std::lock_guard<std::mutex> g(sperre);
    namen = n;
    synthesizer = {};
    audio = {};
}

std::optional<Synthesizer> synthesizerLaden(QString *fehler)
{
    const std::lock_guard<std::mutex> g(sperre);
    return einmalLaden(synthesizer, synthesizer.sprechen != nullptr, namen.synthesizer, fehler);
}

std::optional<Audio> audioLaden(QString *fehler)
{
    const std::lock_guard<std::mutex> g(sperre);
    return einmalLaden(audio, audio.oeffnen != nullptr, namen.audio, fehler);
}

} // namespace tad
