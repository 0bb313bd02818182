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

void woerterLaden(quint8 stufe)
{
    vokabularStufe = stufe;
    woerter = vokabularFuer(stufe, Stringtabelle::eingebaut(), sprache);
}

// At a known level every change leaves the record in line with it.
void inLinieHalten()
{
    if (firmware != 0)
        datenAngleichen(daten, woerter, woerter, firmware);
}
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
    const Vokabular alt = woerter;
    woerterLaden(stufe);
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
    woerterLaden(vokabularStufe);
    emit geaendert();
}

void Zustand::datenErsetzen(const TADDaten &d)
{
    daten = d;
    inLinieHalten();
    emit geaendert();
}

void Zustand::datenLaden(const TADDaten &d, quint8 stufe)
{
    daten = d;
    firmware = stufe;
    // The loaded words count in the vocabularies of the record's own level;
    // a file without one (0) comes from the units with the older words.
    woerterLaden(d.FirmwareDatei);
    datenAngleichen(daten, woerter, woerter, vokabularStufe);
    if (stufe != 0)
        vokabularWechseln(stufe);
    emit geaendert();
}

void Zustand::aendern(const std::function<void(TADDaten &)> &aenderung)
{
    aenderung(daten);
    inLinieHalten();
    emit geaendert();
}

void Zustand::startwerte()
{
    firmware = kFirmwareStart;
    sprache = 0;
    woerterLaden(kFirmwareStart);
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
