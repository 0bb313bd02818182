/*
 * Builds the key string for a distant unit, sends it and judges success by the keys that left the
 * port.
 */
#include "fernprogrammierung.h"
#include "core/tasten/tastenfolge.h"

namespace tad {

Taktauftrag fernTastenstring(const TADDaten &d, int firmware, const QStringList &haupt, const QStringList &schleife)
{
    Taktauftrag a = tastenstring("F*#*", tastenfolge(d, firmware, haupt, schleife), "0E");
    a.intervall = kFernIntervall;
    a.takt = Verbindung::Takt::NurZeit;
    return a;
}

bool fernSenden(Verbindung &v, const Taktauftrag &tasten, const std::function<void(const Taktauftrag &)> &tastenSenden)
{
    int hinaus = 0;
    // The signal's index counts from 0: after the last of 12 keys i is 11 and hinaus 12, the
    // length compared below.
    const QMetaObject::Connection c = QObject::connect(&v, &Verbindung::zeichenGesendet, &v,
                                                       [&](int i) { hinaus = i + 1; });
    if (tastenSenden)
        tastenSenden(tasten);
    else
        taktSenden(v, tasten);
    // The lambda refers to the local hinaus, so the connection must end before this function
    // returns.
    QObject::disconnect(c);
    return hinaus == tasten.text.size() && !v.gestoppt();
}

void fernProgrammiert(TADDaten &d) { d.CodeAlt = codeNachProgrammierung(d, d.CodeAlt.str()); }

} // namespace tad
