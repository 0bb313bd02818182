// The data-block decoder on any buffer, over any base record and level: a
// failed decode hands back the base; a decoded record keeps every field the
// level's block does not carry, and taken over as the program holds it, its
// own block decodes to it again.
// Then the encoder -> decoder round trip of a record the program may hold
// (the base brought into range as a load does) for the fields the level
// carries.
//
// Input: one byte (level 0..9), two bytes (length of the base image, at
// most 1437), the base image, then the received buffer.

#include "einheit.h"

#include "core/link/ruecklesen.h"
#include "core/model/feldgrenzen.h"
#include "core/model/feldtabelle.h"

#include <algorithm>
#include <cstring>

using namespace tad;

namespace {

// Fields of the record a block of this level carries.
bool getragen(const Feld &f, int stufe)
{
    static const char *const immer[] = {
        "Scharf", "Rufnummer", "Nummernzuordnung", "Waehlverfahren", "Waehlart", "Rufannahme", "RufannahmeRufe",
        "Relais1", "Relais2", "Ausloeseverz", "Alarmdauer", "Scharfschaltverz", "Netzausfallverz",
        "Schleifenmodus", "Haupttext", "Schleifentext", "Nachricht", "Aktivierungscode", "Bestaetigungscode",
        "CodeNeu", "CodeAlt"};
    static const char *const ab6[] = {"Waehlpause", "ScharfMeldung", "Wahlwiederholung", "Ausloesung"};
    static const char *const ab7[] = {"ImpulsdauerR2", "Reserve1", "Reserve2"};
    const auto in = [&](const auto &liste) {
        for (const char *n : liste)
            if (std::strcmp(n, f.name) == 0)
                return true;
        return false;
    };
    return in(immer) || (stufe >= 6 && in(ab6)) || (stufe >= 7 && in(ab7));
}

// What the block of a record holds: numbers and message without blanks, a
// main text without gaps, digits of the one-digit fields, and a ring count
// only when the unit answers.
TADDaten wieImBlock(TADDaten d, int stufe, int nh)
{
    for (int k = 0; k <= 9; ++k)
        d.Rufnummer(k) = d.Rufnummer(k).str().remove(QLatin1Char(' '));
    d.Nachricht = d.Nachricht.str().remove(QLatin1Char(' '));
    VbArray<quint8, 10, 1> text;
    text.v.fill(255);
    int k = 1;
    for (int i = 1; i <= 10; ++i)
        if (d.Haupttext(i) >= 1 && d.Haupttext(i) <= nh)
            text(k++) = d.Haupttext(i);
    d.Haupttext = text;
    if (stufe >= 7) {
        d.ImpulsdauerR2 = quint8(d.ImpulsdauerR2 % 10);
        d.Reserve1 = quint8(d.Reserve1 % 10);
        d.Reserve2 = quint8(d.Reserve2 % 10);
    }
    if (d.Rufannahme == 0)
        d.RufannahmeRufe = 0;
    d.CodeAlt = d.CodeNeu;
    return d;
}

void gleichGetragen(const TADDaten &a, const TADDaten &b, int stufe)
{
    for (const Feld &f : felder())
        if (getragen(f, stufe) && feldBytes(a, f) != feldBytes(b, f)) {
            std::fprintf(stderr, "field %s differs at level %d\n", f.name, stufe);
            TAD_PRUEFEN(false);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const int stufe = in.byte() % 10;
    const int laenge = qMin(int(kRecordSize), in.byte() | (in.byte() << 8));
    const TADDaten basis = datenAusBytes(in.stueck(laenge));
    const QByteArray puffer = in.rest();
    const Vokabular v = fuzz::vokabular(stufe);

    const BlockErgebnis e = datenAuswerten(puffer, basis, stufe, v.nh(), v.ns());
    // The read-back asks twice: the same answer again gives the same
    // record, a single one none.
    const QByteArray eins = puffer.left(blockEnde(puffer, stufe) + 3);
    TAD_PRUEFEN(empfangAuswerten(eins, basis, stufe, v.nh(), v.ns()).status != BlockStatus::Ok);
    if (e.status == BlockStatus::Ok) {
        const BlockErgebnis zwei = empfangAuswerten(eins + eins, basis, stufe, v.nh(), v.ns());
        TAD_PRUEFEN(zwei.status == BlockStatus::Ok && zwei.daten == e.daten);
    }
    if (e.status != BlockStatus::Ok) {
        TAD_PRUEFEN(e.daten == basis);
    } else {
        for (const Feld &f : felder())
            if (!getragen(f, stufe))
                TAD_PRUEFEN(feldBytes(e.daten, f) == feldBytes(basis, f));
        // Taken over (into range) and held by the program, its own block
        // decodes to it again. Only a code of four digits can match the
        // one typed before the data are taken.
        const QString code = e.daten.CodeNeu.str();
        const bool ziffern = code.size() == 4 && std::all_of(code.begin(), code.end(), [](QChar c) {
                                 return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                             });
        const auto gehalten = [&](const TADDaten &gelesen) {
            TADDaten d = uebernommen(gelesen);
            datenAngleichen(d, v, v, stufe);
            return d;
        };
        if (ziffern) {
            const TADDaten d = gehalten(e.daten);
            const BlockErgebnis wieder =
                datenAuswerten(datenblockErzeugen(d, stufe, v.haupt), d, stufe, v.nh(), v.ns());
            TAD_PRUEFEN(wieder.status == BlockStatus::Ok);
            TAD_PRUEFEN(!wieder.versionAbweichend);
            TAD_PRUEFEN(gehalten(wieder.daten) == d);
        }
    }

    // A record the program may hold: the base as a load leaves it.
    TADDaten d = basis;
    for (int k = 0; k < 4; ++k)
        d.CodeNeu.c[k] = char('0' + (quint8(d.CodeNeu.c[k]) % 10));
    if (grenzenAnwenden(d).abgelehnt)
        return 0;
    datenAngleichen(d, v, v, stufe);
    const BlockErgebnis rund = datenAuswerten(datenblockErzeugen(d, stufe, v.haupt), basis, stufe, v.nh(), v.ns());
    TAD_PRUEFEN(rund.status == BlockStatus::Ok);
    gleichGetragen(rund.daten, wieImBlock(d, stufe, v.nh()), stufe);
    return 0;
}
