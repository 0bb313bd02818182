#pragma once
// Settings files (*.dat): the record's byte image in one of four versions.
// Reading checks tag and length and converts older versions; writing always
// produces the current version and never destroys the old file on failure.

#include "taddaten.h"

#include <QString>
#include <QStringList>

namespace tad {

enum class LadeStatus {
    Ok,
    UnbekanntesFormat,
    Lesefehler,
    Unzulaessig,    // a value no unit could take (systemFehler says which)
};

struct LadeErgebnis {
    LadeStatus status = LadeStatus::Lesefehler;
    QString systemFehler;          // the system's text for a read error
    QStringList korrekturen;       // Ok: values brought into range (feldgrenzen.h)
    QString version;               // "TAD01" .. "TAD04" when recognised
    TADDaten daten{};              // valid when status is Ok
};

struct Dateiversion {
    const char *kennung;
    int laenge;
};
inline constexpr Dateiversion kDateiversionen[] = {
    {"TAD01", 1427}, {"TAD02", 1428}, {"TAD03", 1434}, {kDateikennung, kRecordSize}};

// What every settings file begins with, of whichever version: its tag
// without the version digit (the desktop's file type knows them by it too).
inline constexpr char kDateianfang[] = "TAD0";
static_assert([] {
    for (const Dateiversion &v : kDateiversionen)
        for (std::size_t i = 0; i + 1 < sizeof(kDateianfang); ++i)
            if (v.kennung[i] != kDateianfang[i])
                return false;
    return true;
}());

// Reads a file, checks its tag and length and converts an older version to
// the current layout, then brings the values into the ranges a unit takes.
// roh, when given, receives the bytes as read.
LadeErgebnis dateiLesen(const QString &pfad, QByteArray *roh = nullptr);
// Tag/length check, conversion and range check of a file image in memory.
LadeErgebnis dateiInhaltPruefen(const QByteArray &inhalt);

// Firmware reconciliation after a load.
struct FirmwareAbgleich {
    bool warnung = false;     // show the load warning (text::FirmwareWarnungLaden)
    quint8 gespeichert = 0;   // the file's level, for the warning
    quint8 angeschlossen = 0; // the unit's level, for the warning
    quint8 firmware = 0;      // new gFirmware
    quint8 firmwareDatei = 0; // new FirmwareDatei
};
// dateiFirmware: FirmwareDatei of the loaded record; q: the connected unit's
// level (only used when online).
FirmwareAbgleich firmwareNachLaden(quint8 dateiFirmware, bool online, quint8 q);

// Before a save: the current file tag and the level into the record (an
// undetermined level keeps the record's own); bytesSicherSchreiben
// (dateischreiben.h) then writes its image.
void zumSpeichernVorbereiten(TADDaten &d, quint8 firmware);

// Messages, built from the string table; name = full path. ladeMeldung is
// the one for any failed load (empty for Ok).
QString ladeMeldung(const LadeErgebnis &e, const QString &name);
QString meldungUnbekanntesFormat(const QString &name);
QString meldungLesefehler(const QString &name, const QString &systemFehler);
QString meldungSchreibfehler(const QString &name, const QString &systemFehler);

} // namespace tad
