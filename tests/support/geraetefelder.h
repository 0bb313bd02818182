#pragma once
// The settings a unit of a level holds: what its key string programs.
// Customer data, the file's own fields, CodeAlt and the reserve bytes stay
// on the PC.

#include <QSet>
#include <QString>

namespace tad::test {

inline QSet<QString> geraetefelder(int stufe)
{
    QSet<QString> s{"Scharf", "Rufnummer", "Nummernzuordnung", "Waehlverfahren", "Waehlart", "Rufannahme",
                    "RufannahmeRufe", "Relais1", "Relais2", "Ausloeseverz", "Alarmdauer", "Scharfschaltverz",
                    "Netzausfallverz", "Schleifenmodus", "Schleifentext", "Haupttext", "Nachricht",
                    "Aktivierungscode", "Bestaetigungscode", "CodeNeu"};
    if (stufe >= 6)
        s += {"ScharfMeldung", "Wahlwiederholung", "Ausloesung", "Waehlpause"};
    if (stufe >= 7)
        s << QStringLiteral("ImpulsdauerR2");
    return s;
}

} // namespace tad::test
