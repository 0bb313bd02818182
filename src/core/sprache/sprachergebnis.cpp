/*
 * Maps a speech result to a string table text and appends the detail, if there is one, through a
 * second text.
 */
#include "sprachergebnis.h"
#include "core/model/stringtabelle.h"

namespace tad {

QString sprachMeldung(const SprachErgebnis &e)
{
    int text = 0;
    // There is no default, so a compiler that checks enum switches can report a status added
    // without a text.
    switch (e.status) {
    case SprachStatus::Ok:
    case SprachStatus::Abgebrochen: return {};
    case SprachStatus::Leer: text = text::AnhoerenNichts; break;
    case SprachStatus::BibliothekFehlt: text = text::AnhoerenOhneBibliothek; break;
    case SprachStatus::DatenFehlen: text = text::AnhoerenOhneDaten; break;
    case SprachStatus::StimmeFehlt: text = text::AnhoerenOhneStimme; break;
    case SprachStatus::KeinAudiogeraet: text = text::AnhoerenOhneAudio; break;
    case SprachStatus::Fehler: text = text::AnhoerenFehlgeschlagen; break;
    }
    QString out = LadeText(text);
    if (!e.detail.isEmpty())
        out += LadeText(text::AnhoerenDetail).arg(e.detail);
    return out;
}

} // namespace tad
