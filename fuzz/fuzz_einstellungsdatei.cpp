// The settings-file loader on any file, offline or with a unit of any level:
// a failed load changes nothing; a loaded record saves and loads again to
// the same record and level, and a unit of that level takes its keys and
// gives a block that decodes.
//
// Input: one byte (bits 0-2 the unit's level, bit 3 online), then the file.

#include "einheit.h"

#include "core/model/dateibefehle.h"
#include "core/model/einstellungsdatei.h"
#include "core/model/feldtabelle.h"
#include "core/model/programmzustand.h"
#include "core/model/werkscode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tad;

namespace {

QString ordner()
{
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/tad-fuzz-XXXXXX"));
    return d.path();
}

void schreiben(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    TAD_PRUEFEN(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    TAD_PRUEFEN(f.write(b) == b.size());
}

LadeErgebnis laden(const QString &pfad, quint8 einheit)
{
    LadeAblauf ablauf;
    ablauf.firmwareAbfrage = [einheit] { return einheit; };
    return DateiLaden(pfad, ablauf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::qtStarten();
    fuzz::Eingabe in(data, size);
    const int art = in.byte();
    const quint8 einheit = quint8(art & 7);
    const bool online = art & 8;
    const QByteArray datei = in.rest();

    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().portSetzen(online ? 1 : kPortOffline);
    const TADDaten vorher = Daten;
    const quint8 stufeVorher = gFirmware;

    const QString pfad = ordner() + QStringLiteral("/a.dat");
    schreiben(pfad, datei);
    const LadeErgebnis e = laden(pfad, einheit);
    if (e.status != LadeStatus::Ok) {
        TAD_PRUEFEN(Daten == vorher);
        TAD_PRUEFEN(gFirmware == stufeVorher);
        TAD_PRUEFEN(!ladeMeldung(e, pfad).isEmpty());
        return 0;
    }
    TAD_PRUEFEN(gFirmware <= kHoechsteFirmware);
    // Online the unit's level counts; none found keeps the file's own.
    if (online) {
        TAD_PRUEFEN(gFirmware == einheit);
        TAD_PRUEFEN(Daten.FirmwareDatei == (einheit != 0 ? einheit : e.daten.FirmwareDatei));
    }
    // For the level the record is held in (an unknown one keeps the file's
    // level and its vocabularies).
    const int stufeDerDaten = gFirmware != 0 ? gFirmware : Daten.FirmwareDatei;
    fuzz::tastenAngenommen(Daten, stufeDerDaten, zustand().vokabular());
    fuzz::blockLesbar(Daten, stufeDerDaten, zustand().vokabular());

    // Saved and loaded again: the same record (but for the tag and level
    // the save writes) and level, with nothing left to correct.
    const TADDaten geladen = Daten;
    const quint8 stufe = gFirmware;
    const QString zweite = ordner() + QStringLiteral("/b.dat");
    QString fehler;
    TAD_PRUEFEN(DateiSpeichern(zweite, &fehler));
    TADDaten erwartet = geladen;
    zumSpeichernVorbereiten(erwartet, stufe);
    ProgrammzustandStartwerte();
    DatenStandard();
    zustand().portSetzen(online ? 1 : kPortOffline);
    const LadeErgebnis wieder = laden(zweite, einheit);
    TAD_PRUEFEN(wieder.status == LadeStatus::Ok);
    TAD_PRUEFEN(wieder.korrekturen.isEmpty());
    TAD_PRUEFEN(Daten == erwartet);
    TAD_PRUEFEN(gFirmware == stufe);
    return 0;
}
