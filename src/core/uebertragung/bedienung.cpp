/*
 * Gives a front end its default behaviour: corrections and a query's failure become messages
 * through melden, while the level query and the key string go straight to the shared functions.
 */
#include "bedienung.h"
#include "core/link/ruecklesen.h"
#include "core/link/taktsenden.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "stufenklaerung.h"

namespace tad {

Mitteilung abbruchMitteilung()
{
    return {Mitteilung::Art::Ausrufezeichen, LadeText(text::UebertragungsfehlerTitel),
            LadeText(text::Uebertragungsfehler)};
}

void Bedienung::korrigiert(const QStringList &korrekturen)
{
    melden({Mitteilung::Art::Ausrufezeichen, {}, meldungUebernahmeKorrigiert(korrekturen)});
}

std::optional<int> Bedienung::stufeErfragen()
{
    return stufeAbfragen(*this);
}

void Bedienung::abfrageEndet(const std::optional<Mitteilung> &fehler)
{
    // Nothing comes here after a good query or a cancel, which stufeAbfragen tells separately.
    if (fehler)
        melden(*fehler);
}

bool Bedienung::tastenSenden(Verbindung &v, const Taktauftrag &a)
{
    return taktSenden(v, a);
}

} // namespace tad
