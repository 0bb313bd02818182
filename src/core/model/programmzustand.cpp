#include "programmzustand.h"

namespace tad {

TADDaten Daten = leereDaten();

quint8 gFirmware = kFirmwareStart;
qint16 gSprache = 0;
quint8 gPort = kPortOffline;
bool gPortOnline = false;
bool gQuickinfo = true;
QString gPFont;
bool gExperte = false;
bool gFernAbbruch = false;
QByteArray gPuffer;
QString gPinEingabe;
QString gCRLF = QStringLiteral("\r\n");
QString gIniPfad;
QString gSetPfad;
QString gHilfeDatei;
QStringList gWortHaupt;
QStringList gWortSchleife;

void ProgrammzustandStartwerte()
{
    gFirmware = kFirmwareStart;
    gPort = kPortOffline;
    gPortOnline = false;
    gQuickinfo = true;
    gPFont.clear();
    gSprache = 0;
    gExperte = false;
    gFernAbbruch = false;
    gCRLF = QStringLiteral("\r\n");
    gPuffer.clear();
    gPinEingabe.clear();
}

} // namespace tad
