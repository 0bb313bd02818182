// The unit's key reader. On any key string: whatever it reads, key by key
// or all at once, is the same; a string it refuses or has not finished
// changes nothing; what it read, sent back as the program's key sequence,
// reads to the same settings. On any record the program may hold: the key
// sequence reads to the end, and the simulated unit takes it after its
// code and answers "G".
//
// Input: one byte (bits 0-2 level 0..7, bit 7 a record instead of keys),
// then the keys, or the record's image.

#include "einheit.h"

#include "simulator/simulator.h"
#include "core/model/feldgrenzen.h"
#include "core/model/feldtabelle.h"

using namespace tad;

namespace {

bool nurTastatur(const QByteArray &t)
{
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '*' || c == '#' || c == ' '))
            return false;
    return true;
}

// A code key "#" ("###") is read, but the program sends only digits and "*":
// sent back it becomes "blocked".
TADDaten wieGesendet(TADDaten d)
{
    for (FixText<1> *code : {&d.Aktivierungscode, &d.Bestaetigungscode})
        if (code->c[0] == '#')
            *code = QStringLiteral("g");
    return d;
}

void tastenLesen(const QByteArray &tasten, int stufe)
{
    const Vokabular v = fuzz::vokabular(stufe);
    const TADDaten basis = standardDaten(v.nh(), v.ns(), QStringLiteral("Kunde"), QStringLiteral("4729"));
    TADDaten ganz = basis;
    const LeseErgebnis e = tastenfolgeLesen(tasten, stufe, ganz, v.haupt, v.schleife);
    Tastenleser leser(stufe, basis, v.haupt, v.schleife);
    for (char c : tasten)
        leser.weiter(c);
    TAD_PRUEFEN(leser.status() == e.status);
    if (e.status != LeseStatus::Fertig) {
        TAD_PRUEFEN(ganz == basis);
        return;
    }
    TAD_PRUEFEN(leser.daten() == ganz);
    TAD_PRUEFEN(e.ende >= 1 && e.ende <= tasten.size() && tasten.at(e.ende - 1) == '0');
    if (!nurTastatur(tasten.left(e.ende)))
        return;
    const TADDaten gelesen = wieGesendet(ganz);
    TADDaten wieder = gelesen;
    const QByteArray folge = (tastenfolge(gelesen, stufe, v.haupt, v.schleife) + QStringLiteral(" 0")).toLatin1();
    TAD_PRUEFEN(tastenfolgeLesen(folge, stufe, wieder, v.haupt, v.schleife).status == LeseStatus::Fertig);
    TAD_PRUEFEN(wieder == gelesen);
}

void datensatzSenden(const QByteArray &bild, int stufe)
{
    TADDaten d = datenAusBytes(bild);
    for (int k = 0; k < 4; ++k)
        d.CodeNeu.c[k] = char('0' + (quint8(d.CodeNeu.c[k]) % 10));
    if (grenzenAnwenden(d).abgelehnt)
        return;
    const Vokabular v = fuzz::vokabular(stufe);
    datenAngleichen(d, v, v, stufe);
    fuzz::tastenAngenommen(d, stufe, v);

    Simulator einheit(stufe, QStringLiteral("2580"));
    const QByteArray senden = "P2580*#*"
        + ZeichenEntfernen(tastenfolge(d, stufe, v.haupt, v.schleife), QLatin1Char(' ')).toLatin1() + '0';
    TAD_PRUEFEN(einheit.empfangen(senden) == "GGG");
    TAD_PRUEFEN(einheit.programmierungen() == 1);
    TAD_PRUEFEN(tastenfolge(einheit.einstellungen(), stufe, v.haupt, v.schleife)
                == tastenfolge(d, stufe, v.haupt, v.schleife));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const int art = in.byte();
    const int stufe = art & 7;
    if (art & 0x80)
        datensatzSenden(in.stueck(kRecordSize), stufe);
    else
        tastenLesen(in.rest(), stufe);
    return 0;
}
