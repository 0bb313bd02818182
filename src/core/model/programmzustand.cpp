/*
 * Holds the record and the program state in file-local variables and hands them out as const
 * references, so that other code changes them through Zustand. An operation stores the new value,
 * then, where level or record is concerned, brings vocabularies and record into line, and emits
 * geaendert() last, so listeners see a consistent state; startwerte alone stays silent. A call
 * that loads vocabularies, such as ProgrammzustandStartwerte, has to come before words are looked
 * up.
 */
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

quint8 port = kPortOffline;
bool portOnline = false;
bool quickinfo = true;
QString pfont;
bool experte = false;
const QString crlf = QStringLiteral("\r\n");
QString iniPfad;
QString setPfad;
QString hilfeDatei;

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
// Bound to members of woerter, which is assigned in place, so these views follow every reload.
const QStringList &gWortHaupt = woerter.haupt;
const QStringList &gWortSchleife = woerter.schleife;

const quint8 &gPort = port;
const bool &gPortOnline = portOnline;
const bool &gQuickinfo = quickinfo;
const QString &gPFont = pfont;
const bool &gExperte = experte;
const QString &gCRLF = crlf;
const QString &gIniPfad = iniPfad;
const QString &gSetPfad = setPfad;
const QString &gHilfeDatei = hilfeDatei;

Zustand::Zustand() = default;

Zustand &zustand()
{
    static Zustand z;
    return z;
}

const Vokabular &Zustand::vokabular() const { return woerter; }

void Zustand::vokabularWechseln(quint8 stufe)
{
    // A copy, because woerterLaden overwrites woerter while datenAngleichen still needs the words
    // the record's numbers counted in until now.
    const Vokabular alt = woerter;
    woerterLaden(stufe);
    datenAngleichen(daten, alt, woerter, stufe);
}

void Zustand::firmwareSetzen(quint8 stufe)
{
    firmware = stufe;
    // Going from level 5 to 0 and then to 3, the first step changes only firmware; the second
    // converts the record from the level 5 words, which are still loaded.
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
    // Uses vokabularStufe because firmware may be 0 here. A record stored at level 3 and loaded
    // with stufe 5 is first aligned at 3, then converted to 5.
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

void Zustand::portSetzen(quint8 nummer)
{
    port = nummer;
    // Derived here and nowhere else set to true, so port and online state cannot drift apart. The
    // caller keeps nummer within 1..5.
    portOnline = nummer != kPortOffline;
    emit geaendert();
}

void Zustand::quickinfoSetzen(bool an)
{
    quickinfo = an;
    emit geaendert();
}

void Zustand::pfontSetzen(const QString &schrift)
{
    pfont = schrift;
    emit geaendert();
}

void Zustand::experteSetzen(bool an)
{
    experte = an;
    emit geaendert();
}

void Zustand::pfadeSetzen(const QString &ini, const QString &set, const QString &hilfe)
{
    iniPfad = ini;
    setPfad = set;
    hilfeDatei = hilfe;
    emit geaendert();
}

void Zustand::iniPfadSetzen(const QString &ini) { pfadeSetzen(ini, setPfad, hilfeDatei); }

void Zustand::startwerte()
{
    firmware = kFirmwareStart;
    // Set before woerterLaden, which loads the words at the current offset. The record itself is
    // not touched.
    sprache = 0;
    woerterLaden(kFirmwareStart);
    port = kPortOffline;
    portOnline = false;
    quickinfo = true;
    pfont.clear();
    experte = false;
}

void ProgrammzustandStartwerte() { zustand().startwerte(); }

} // namespace tad
