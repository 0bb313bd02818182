#include "programmzustand.h"
#include "stringtabelle.h"

namespace tad {

namespace {
TADDaten daten = leereDaten();
quint8 firmware = kFirmwareStart;
qint16 sprache = 0;
// The level whose vocabularies are loaded: the record's word numbers count
// in them. It follows every known level and stays while the level is 0.
quint8 vokabularStufe = kFirmwareStart;
Vokabular woerter;
} // namespace

const TADDaten &Daten = daten;
const quint8 &gFirmware = firmware;
const qint16 &gSprache = sprache;
const QStringList &gWortHaupt = woerter.haupt;
const QStringList &gWortSchleife = woerter.schleife;

quint8 gPort = kPortOffline;
bool gPortOnline = false;
bool gQuickinfo = true;
QString gPFont;
bool gExperte = false;
QString gCRLF = QStringLiteral("\r\n");
QString gIniPfad;
QString gSetPfad;
QString gHilfeDatei;

Zustand::Zustand() = default;

Zustand &zustand()
{
    static Zustand z;
    return z;
}

const Vokabular &Zustand::vokabular() const { return woerter; }

void Zustand::vokabularWechseln(quint8 stufe)
{
    const Vokabular alt = vokabularFuer(vokabularStufe, Stringtabelle::eingebaut(), sprache);
    vokabularStufe = stufe;
    woerter = vokabularFuer(stufe, Stringtabelle::eingebaut(), sprache);
    datenAngleichen(daten, alt, woerter, stufe);
}

void Zustand::firmwareSetzen(quint8 stufe)
{
    firmware = stufe;
    if (stufe != 0)
        vokabularWechseln(stufe);
    emit geaendert();
}

void Zustand::spracheSetzen(qint16 offset)
{
    sprache = offset;
    woerter = vokabularFuer(vokabularStufe, Stringtabelle::eingebaut(), sprache);
    emit geaendert();
}

void Zustand::datenErsetzen(const TADDaten &d)
{
    daten = d;
    if (firmware != 0)
        datenAngleichen(daten, woerter, woerter, firmware);
    emit geaendert();
}

void Zustand::datenLaden(const TADDaten &d, quint8 stufe)
{
    daten = d;
    firmware = stufe;
    // The loaded words count in the vocabularies of the record's own level;
    // a file without one (0) comes from the units with the older words.
    vokabularStufe = d.FirmwareDatei;
    woerter = vokabularFuer(vokabularStufe, Stringtabelle::eingebaut(), sprache);
    datenAngleichen(daten, woerter, woerter, vokabularStufe);
    if (stufe != 0)
        vokabularWechseln(stufe);
    emit geaendert();
}

void Zustand::aendern(const std::function<void(TADDaten &)> &aenderung)
{
    aenderung(daten);
    if (firmware != 0)
        datenAngleichen(daten, woerter, woerter, firmware);
    emit geaendert();
}

void Zustand::startwerte()
{
    firmware = kFirmwareStart;
    sprache = 0;
    vokabularStufe = kFirmwareStart;
    woerter = vokabularFuer(vokabularStufe, Stringtabelle::eingebaut(), sprache);
}

void ProgrammzustandStartwerte()
{
    zustand().startwerte();
    gPort = kPortOffline;
    gPortOnline = false;
    gQuickinfo = true;
    gPFont.clear();
    gExperte = false;
    gCRLF = QStringLiteral("\r\n");
}

} // namespace tad
