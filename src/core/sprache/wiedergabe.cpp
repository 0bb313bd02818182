/*
 * Sends a recording to the audio device piece by piece in the calling thread, timed by a steady
 * clock so that writing stays a fixed lead ahead of hearing. Before each piece it checks the stop
 * flag, then announces the words that begin in that piece, then writes it. Once the device object
 * exists, a guard releases it on every return.
 */
#include "wiedergabe.h"
#include "core/model/stringtabelle.h"
#include "sprachbibliothek.h"

#include <chrono>
#include <thread>

namespace tad {

namespace {
constexpr int kStueckeJeSekunde = 20;              // 50 ms a piece
constexpr std::chrono::milliseconds kVorlauf{150}; // how far writing runs ahead of hearing

// Closes the device whichever way the playing ends.
struct Geraet {
    const Audio &a;
    audio_object *o;
    bool offen = false;
    ~Geraet()
    {
        if (offen)
            a.schliessen(o);
        a.freigeben(o);
    }
};
} // namespace

SprachErgebnis abspielen(const Aufnahme &aus, const std::atomic<bool> *abbrechen,
                         const std::function<void(int)> &wortBeginnt)
{
    if (aus.proben.isEmpty() || aus.rate <= 0)
        return {SprachStatus::Leer, {}};
    QString fehler;
    const std::optional<Audio> a = audioLaden(&fehler);
    if (!a)
        return {SprachStatus::BibliothekFehlt, fehler};
    audio_object *o = a->geraetAnlegen(nullptr, LadeText(text::ProgrammTitel).toUtf8().constData(),
                                       LadeText(text::AnhoerenZweck).toUtf8().constData());
    if (!o)
        return {SprachStatus::KeinAudiogeraet, {}};
    // Declared after a, so it is destroyed first and the library object still exists when the
    // device is closed and freed.
    Geraet g{*a, o};
    if (const int e = a->oeffnen(o, AUDIO_OBJECT_FORMAT_S16LE, uint32_t(aus.rate), 1); e != 0)
        return {SprachStatus::KeinAudiogeraet, QString::fromLocal8Bit(a->fehlertext(o, e))};
    g.offen = true;
    const qsizetype stueck = aus.rate / kStueckeJeSekunde;
    const auto beginn = std::chrono::steady_clock::now();
    int naechstesWort = 0;
    for (qsizetype ab = 0; ab < aus.proben.size(); ab += stueck) {
        // At 16000 samples per second a piece is 800 samples; the one at 3200 is due at 200 ms and
        // goes out at 50 ms. Pieces due within the first 150 ms are written without waiting.
        std::this_thread::sleep_until(beginn + std::chrono::milliseconds(ab * 1000 / aus.rate) - kVorlauf);
        if (abbrechen && abbrechen->load()) {
            a->verwerfen(o);
            return {SprachStatus::Abgebrochen, {}};
        }
        const qsizetype n = std::min(stueck, aus.proben.size() - ab);
        // Marks must ascend, since a late one holds back those after it.
        while (naechstesWort < aus.woerter.size() && aus.woerter.at(naechstesWort).probe < ab + n) {
            if (wortBeginnt)
                wortBeginnt(aus.woerter.at(naechstesWort).wort);
            ++naechstesWort;
        }
        if (const int e = a->schreiben(o, aus.proben.constData() + ab, size_t(n) * sizeof(qint16)); e != 0)
            return {SprachStatus::KeinAudiogeraet, QString::fromLocal8Bit(a->fehlertext(o, e))};
    }
    a->leeren(o);
    return {};
}

} // namespace tad
