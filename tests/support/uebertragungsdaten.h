#pragma once
// The record the transfer tests send to a unit and read back: most
// settings away from their defaults, the new personal code 4711 (the unit
// is unlocked with 1234), and a main text of the words 21, 31 and 22,
// whose characters in the data block spell "EOF".

#include "testdaten.h"

namespace tad::test {

// The changes for a unit of this level, in the notation of setzen().
inline QString uebertragungsAenderungen(int stufe)
{
    QString t = QStringLiteral("Rufnummer(0)=555; Rufnummer(1)=0123; Rufnummer(2)=98*76; Nachricht=112233; "
                               "Scharf=1; Nummernzuordnung=1; Waehlverfahren=0; Waehlart=2; Rufannahme=1; "
                               "RufannahmeRufe=3; Relais1=1; Relais2=2; Ausloeseverz(2)=9; Alarmdauer=45; "
                               "Scharfschaltverz=30; Netzausfallverz=60; Schleifenmodus(1)=4; "
                               "Haupttext=21,31,22,12; Schleifentext(1)=2; Aktivierungscode=5; "
                               "Bestaetigungscode=9; CodeAlt=1234; CodeNeu=4711; KdName=Muster");
    // Below 6 what the query leaves for a unit without trigger kinds.
    t += stufe >= 6 ? QStringLiteral("; Ausloesung=1,0,0; ScharfMeldung=1; Wahlwiederholung=1; Waehlpause=4")
                    : QStringLiteral("; Ausloesung=1,1,1; ScharfMeldung=0");
    if (stufe >= 7)
        t += QStringLiteral("; ImpulsdauerR2=5");
    return t;
}

} // namespace tad::test
