#include "sprachergebnis.h"
#include "core/model/stringtabelle.h"

namespace tad {

namespace {
constexpr int kLeer = 4486, kBibliothek = 4481, kDaten = 4482, kStimme = 4483, kAudio = 4484, kFehler = 4485;
constexpr int kMitDetail = 4487;
} // namespace

QString sprachMeldung(const SprachErgebnis &e)
{
    int text = 0;
    switch (e.status) {
    case SprachStatus::Ok:
    case SprachStatus::Abgebrochen: return {};
    case SprachStatus::Leer: text = kLeer; break;
    case SprachStatus::BibliothekFehlt: text = kBibliothek; break;
    case SprachStatus::DatenFehlen: text = kDaten; break;
    case SprachStatus::StimmeFehlt: text = kStimme; break;
    case SprachStatus::KeinAudiogeraet: text = kAudio; break;
    case SprachStatus::Fehler: text = kFehler; break;
    }
    QString out = LadeText(text);
    if (!e.detail.isEmpty())
        out += LadeText(kMitDetail).arg(e.detail);
    return out;
}

} // namespace tad
