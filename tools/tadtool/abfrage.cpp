#include "abfrage.h"
#include "anschluss.h"
#include "befehle.h"
#include "unterbrechung.h"
#include "werkzeugbedienung.h"

#include "core/model/firmware.h"
#include "core/uebertragung/stufenklaerung.h"

namespace tadtool {

using namespace tad;

int abfrage(const QStringList &args, QTextStream &out, QTextStream &err)
{
    Unterbrechung strgC;
    Anschluss a;
    QStringList rest;
    if (const int ende = anschlussLesen(args, a, rest, err); ende != kErfolg)
        return ende;
    if (!rest.isEmpty())
        return falscherAufruf(err);
    Werkzeugbedienung bedienung(a, strgC, err);
    const std::optional<int> stufe = stufeAbfragen(bedienung);
    if (!stufe)
        return kEingabeFehler;
    // No level, or one above the supported ones, is no answer to go by, as
    // in the program's windows: a stream of digits must not pass as level 255.
    if (*stufe == 0 || !firmwareUnterstuetzt(*stufe)) {
        err << keineGueltigenDaten() << '\n';
        return kEingabeFehler;
    }
    out << *stufe << '\n';
    return kErfolg;
}

} // namespace tadtool
