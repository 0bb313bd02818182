#pragma once
// The settings record of one unit. Its memory layout is the packed file
// layout (all members are bytes, so there is no padding); the serialiser in
// feldtabelle.cpp still writes it field by field from the field table.

#include "fixtext.h"

#include <QtGlobal>
#include <cstddef>

namespace tad {

struct TADDaten {
    FixText<5> Kennung;
    FixText<40> KdBezeichnung;
    FixText<40> KdFirma;
    FixText<40> KdAbteilung;
    FixText<40> KdName;
    FixText<40> KdVorname;
    FixText<40> KdStrasse;
    FixText<40> KdPLZ;
    FixText<40> KdOrt;
    FixText<40> KdTelefon;
    FixText<40> KdFax;
    FixText<40> KdTAD;
    FixText<512> KdKommentar;
    quint8 Scharf;
    VbArray<FixText<40>, 10, 0> Rufnummer;
    quint8 Nummernzuordnung;
    quint8 Waehlverfahren;
    quint8 Waehlart;
    quint8 Rufannahme;
    quint8 RufannahmeRufe;
    quint8 Relais1;
    quint8 Relais2;
    VbArray<quint8, 3, 1> Ausloeseverz;
    quint8 Alarmdauer;
    quint8 Scharfschaltverz;
    quint8 Netzausfallverz;
    VbArray<quint8, 3, 1> Schleifenmodus;
    VbArray<quint8, 10, 1> Haupttext;
    VbArray<quint8, 3, 1> Schleifentext;
    FixText<30> Nachricht;
    FixText<1> Aktivierungscode;
    FixText<1> Bestaetigungscode;
    FixText<4> CodeNeu;
    FixText<4> CodeAlt;
    quint8 FirmwareDatei;
    quint8 Waehlpause;
    quint8 ScharfMeldung;
    quint8 Wahlwiederholung;
    VbArray<quint8, 3, 1> Ausloesung;
    quint8 ImpulsdauerR2;
    quint8 Reserve1;
    quint8 Reserve2;

    bool operator==(const TADDaten &) const = default;
};

inline constexpr int kRecordSize = 1437;
// The tag a file of today's layout starts with (older ones are converted on load).
inline constexpr char kDateikennung[] = "TAD04";
// The highest firmware level the program knows; it also starts at this one.
inline constexpr int kHoechsteFirmware = 7;
static_assert(sizeof(TADDaten) == kRecordSize, "the record must stay packed");

// The value put in at start-up: every field from the field table's defaults.
// NH and NS are the highest word numbers of the two vocabularies, kunde the
// default designation (text::VorgabeBezeichnung), werkscode the factory
// personal code.
TADDaten standardDaten(int nh, int ns, const QString &kunde, const QString &werkscode);

// A record of all zero bytes: what a file load starts from.
TADDaten leereDaten();

} // namespace tad
