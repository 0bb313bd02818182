#include "abfrage.h"
#include "anschluss.h"
#include "befehle.h"
#include "unterbrechung.h"

#include "core/model/firmware.h"
#include "core/model/stringtabelle.h"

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
    const int stufe = stufeErfragen(a, strgC, err);
    if (stufe == 0)
        return kEingabeFehler;
    // A level above the supported ones is no answer to go by, as in the
    // program's windows: a stream of digits must not pass as level 255.
    if (!firmwareUnterstuetzt(stufe)) {
        err << keineGueltigenDaten() << '\n';
        return kEingabeFehler;
    }
    out << stufe << '\n';
    return kErfolg;
}

} // namespace tadtool
