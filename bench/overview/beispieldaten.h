/*
 * Overwrites a record in place, field by field, in the form zustand().aendern takes as its change
 * function, so the screenshots and the benchmark show the same fixed values. Fields not named
 * here, such as CodeNeu, keep what the record already held.
 */
#pragma once
// A record with every option of the overview switched on, for the
// screenshots and the benchmark.

#include "core/model/programmzustand.h"

namespace tad {

inline void alleOptionenEinschalten(TADDaten &d)
{
    d.KdBezeichnung = QStringLiteral("Lager Nord, Halle 3");
    d.Scharf = 1;
    // One entry for each index 0 to 9; the empty ones, such as 4 and 6, clear any number the
    // record had there.
    const char *nummern[] = {"110", "0711 123456", "0*0168123", "0172 9876543", "", "0 8154711*", "", "0800 112233", "", ""};
    for (int n = 0; n <= 9; ++n)
        d.Rufnummer(n) = QString::fromLatin1(nummern[n]);
    d.Nummernzuordnung = 1;
    d.Waehlverfahren = 0;
    d.Waehlart = 2;
    d.Rufannahme = 1;
    d.RufannahmeRufe = 3;
    d.Relais1 = 1;
    d.Relais2 = 0;
    d.Ausloeseverz(1) = 0;
    d.Ausloeseverz(2) = 30;
    d.Ausloeseverz(3) = 199;
    d.Alarmdauer = 180;
    d.Scharfschaltverz = 45;
    d.Netzausfallverz = 120;
    d.Schleifenmodus(1) = 3;
    d.Schleifenmodus(2) = 4;
    d.Schleifenmodus(3) = 5;
    // Haupttext counts from 1 and this array from 0, hence i - 1: Haupttext(5) becomes 22, and
    // places 6 to 10 get 255, which stands for no text.
    const int haupt[] = {12, 13, 14, 11, 22, 255, 255, 255, 255, 255};
    for (int i = 1; i <= 10; ++i)
        d.Haupttext(i) = quint8(haupt[i - 1]);
    d.Schleifentext(1) = 14;
    d.Schleifentext(2) = 15;
    d.Schleifentext(3) = 20;
    d.Nachricht = QStringLiteral("123 * 4");
    d.Aktivierungscode = QStringLiteral("5");
    d.Bestaetigungscode = QStringLiteral("g");
    d.Waehlpause = 15;
    d.ScharfMeldung = 1;
    d.Wahlwiederholung = 1;
    d.Ausloesung(1) = 0;
    d.Ausloesung(2) = 1;
    d.Ausloesung(3) = 1;
    d.ImpulsdauerR2 = 5;
}

} // namespace tad
