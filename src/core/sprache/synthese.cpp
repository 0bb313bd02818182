#include "synthese.h"
#include "core/model/stringtabelle.h"
#include "sprachbibliothek.h"

#include <algorithm>
#include <mutex>

namespace tad {

namespace {
constexpr int kPauseMs = 1000;
// A little slower than the synthesizer's default: an announcement, not a conversation.
constexpr int kWoerterJeMinute = 150;
constexpr const char *kStimme = "de";

std::mutex sperre;
bool bereit = false; // initialized with its German voice
int rate = 0;
QString datenOrt;

struct Lauf {
    Aufnahme *aus;
    const QList<int> *anfang;
    const std::atomic<bool> *abbrechen;
};

bool gleichEinem(const QString &wort, std::initializer_list<int> texte)
{
    for (int t : texte)
        if (wort == LadeText(t))
            return true;
    return false;
}

int wortBei(const QList<int> &anfang, int position)
{
    int wort = -1;
    for (int i = 0; i < anfang.size(); ++i)
        if (anfang.at(i) >= 1 && anfang.at(i) <= position)
            wort = i;
    return wort;
}

// The synthesis running now; set while the lock is held.
Lauf *aktuell = nullptr;

int rueckruf(short *proben, int anzahl, espeak_EVENT *ereignisse)
{
    Lauf *lauf = aktuell;
    if (!lauf)
        return 0;
    for (espeak_EVENT *e = ereignisse; e && e->type != espeakEVENT_LIST_TERMINATED; ++e)
        if (e->type == espeakEVENT_WORD) {
            const int wort = wortBei(*lauf->anfang, e->text_position);
            // A word the synthesizer reads as two ("bitte bestätigen") begins once.
            if (wort >= 0 && (lauf->aus->woerter.isEmpty() || lauf->aus->woerter.last().wort != wort))
                lauf->aus->woerter << Wortmarke{wort, e->sample};
        }
    if (proben && anzahl > 0)
        lauf->aus->proben.append(QVector<qint16>(proben, proben + anzahl));
    return lauf->abbrechen && lauf->abbrechen->load() ? 1 : 0;
}

// Starts the synthesizer once, with its German voice; a failure is tried
// again next time (the user may install what was missing).
SprachErgebnis starten(const Synthesizer &s)
{
    if (bereit)
        return {};
    // Without "do not exit" the library ends the process when its data are missing.
    const int r = s.initialisieren(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (r <= 0)
        return {SprachStatus::DatenFehlen, {}};
    const char *ort = nullptr;
    s.info(&ort);
    datenOrt = QString::fromLocal8Bit(ort);
    if (s.stimmeWaehlen(kStimme) != EE_OK)
        return {SprachStatus::StimmeFehlt, {}};
    s.parameterSetzen(espeakRATE, kWoerterJeMinute, 0);
    s.rueckrufSetzen(rueckruf);
    rate = r;
    bereit = true;
    return {};
}
} // namespace

QString sprechtext(const QStringList &worte, QList<int> *anfang)
{
    QString text = QStringLiteral("<speak>");
    if (anfang)
        anfang->clear();
    for (const QString &w : worte) {
        int hier = -1;
        // "Pause" of either vocabulary is silence; the spacer "-" says nothing.
        if (gleichEinem(w, {text::WortPauseBisStufe3, text::WortPauseAbStufe4})) {
            text += QStringLiteral("<break time=\"%1ms\"/>").arg(kPauseMs);
        } else if (!gleichEinem(w, {text::WortTrenner1, text::WortTrenner2}) && !w.trimmed().isEmpty()) {
            text += QLatin1Char(' ');
            hier = int(text.size()) + 1;
            text += w.toHtmlEscaped();
        }
        if (anfang)
            *anfang << hier;
    }
    return text + QStringLiteral(" </speak>");
}

SprachErgebnis synthetisieren(const QStringList &worte, Aufnahme &aus, const std::atomic<bool> *abbrechen)
{
    aus = {};
    QList<int> anfang;
    const QString text = sprechtext(worte, &anfang);
    if (std::all_of(anfang.begin(), anfang.end(), [](int a) { return a < 0; }))
        return {SprachStatus::Leer, {}};
    QString fehler;
    const std::optional<Synthesizer> s = synthesizerLaden(&fehler);
    if (!s)
        return {SprachStatus::BibliothekFehlt, fehler};
    const std::lock_guard<std::mutex> g(sperre);
    if (const SprachErgebnis e = starten(*s); !e.ok())
        return e;
    aus.rate = rate;
    Lauf lauf{&aus, &anfang, abbrechen};
    aktuell = &lauf;
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR r = s->sprechen(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                       espeakCHARS_UTF8 | espeakSSML, nullptr, nullptr);
    aktuell = nullptr;
    if (abbrechen && abbrechen->load())
        return {SprachStatus::Abgebrochen, {}};
    if (r != EE_OK)
        return {SprachStatus::Fehler, {}};
    return {};
}

QString sprachdatenOrt()
{
    const std::lock_guard<std::mutex> g(sperre);
    return datenOrt;
}

} // namespace tad
