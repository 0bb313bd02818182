#include "einstellungsdatei.h"
#include "dateieinlesen.h"
#include "dateifehler.h"
#include "feldgrenzen.h"
#include "feldtabelle.h"
#include "stringtabelle.h"

namespace tad {

LadeErgebnis dateiInhaltPruefen(const QByteArray &inhalt)
{
    LadeErgebnis e;
    if (inhalt.size() > kRecordSize) {
        e.status = LadeStatus::UnbekanntesFormat;
        return e;
    }
    // A file of an older version ends before the fields that came later: it
    // is read over the defaults, so those keep the field table's defaults.
    QByteArray bild = datenZuBytes(standardDaten(0, 0, QString(), QString()));
    bild.replace(0, inhalt.size(), inhalt);
    TADDaten d = datenAusBytes(bild);
    const QByteArray kennung = inhalt.left(5);
    const Dateiversion *version = nullptr;
    for (const Dateiversion &v : kDateiversionen)
        if (kennung == v.kennung && inhalt.size() == v.laenge)
            version = &v;
    if (!version) {
        e.status = LadeStatus::UnbekanntesFormat;
        return e;
    }
    e.version = QString::fromLatin1(version->kennung);
    const int stufe = e.version.right(1).toInt();
    if (stufe == 1) {
        // The old numbering of loop modes runs the other way.
        for (int i = 1; i <= 3; ++i) {
            const int m = 3 - int(d.Schleifenmodus(i));
            d.Schleifenmodus(i) = quint8(m >= 0 && m <= 3 ? m : 3);
        }
    }
    if (stufe <= 2) {
        // The units of these files trigger on the loop's state.
        for (int i = 1; i <= 3; ++i)
            d.Ausloesung(i) = 1;
    }
    const Grenzpruefung g = grenzenAnwenden(d);
    if (g.abgelehnt) {
        e.status = LadeStatus::Unzulaessig;
        e.systemFehler = g.grund;
        return e;
    }
    e.korrekturen = g.korrekturen;
    e.status = LadeStatus::Ok;
    e.daten = d;
    return e;
}

LadeErgebnis dateiLesen(const QString &pfad, QByteArray *roh)
{
    // A file longer than the record is refused without being read.
    const Dateiinhalt inhalt = dateiEinlesen(pfad, kRecordSize);
    if (roh)
        *roh = inhalt.bytes;
    if (inhalt.ok)
        return dateiInhaltPruefen(inhalt.bytes);
    LadeErgebnis e;
    if (inhalt.zuGross)
        e.status = LadeStatus::UnbekanntesFormat;
    else
        e.systemFehler = inhalt.fehler;
    return e;
}

FirmwareAbgleich firmwareNachLaden(quint8 dateiFirmware, bool online, quint8 q)
{
    FirmwareAbgleich a;
    if (!online) {
        a.firmware = dateiFirmware;
        a.firmwareDatei = dateiFirmware;
        return a;
    }
    // A file without a level and a unit of level 1 to 3 count as agreeing: 0 and 2 give no
    // warning, and both levels become 2. File level 4 with q 0 warns, sets firmware to 0 and keeps
    // 4 for the file.
    const bool alteDateiAlteEinheit = dateiFirmware == 0 && q >= 1 && q <= 3;
    a.warnung = (dateiFirmware != q || (dateiFirmware == 0 && q == 0)) && !alteDateiAlteEinheit;
    a.gespeichert = dateiFirmware;
    a.angeschlossen = q;
    a.firmware = q;
    // No level found keeps the file's own: a failed query must not change
    // what the next save writes.
    a.firmwareDatei = q != 0 ? q : dateiFirmware;
    return a;
}

void zumSpeichernVorbereiten(TADDaten &d, quint8 firmware)
{
    d.Kennung = QString::fromLatin1(kDateikennung);
    // An undetermined level (a failed query) keeps the record's own.
    if (firmware != 0)
        d.FirmwareDatei = firmware;
}

namespace {
QString inAnfuehrung(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
} // namespace

QString meldungUnbekanntesFormat(const QString &name)
{
    return LadeText(text::LadefehlerDatei) + name + LadeText(text::LadefehlerUrsache) + kZeilenumbruch
           + LadeText(text::UnbekanntesFormat);
}

QString ladeMeldung(const LadeErgebnis &e, const QString &name)
{
    switch (e.status) {
    case LadeStatus::Ok: return {};
    case LadeStatus::UnbekanntesFormat: return meldungUnbekanntesFormat(name);
    case LadeStatus::Lesefehler: return meldungLesefehler(name, e.systemFehler);
    case LadeStatus::Unzulaessig:
        return LadeText(text::LadefehlerDatei) + name + LadeText(text::LadefehlerUrsache) + kZeilenumbruch
               + e.systemFehler;
    }
    return {};
}

QString meldungLesefehler(const QString &name, const QString &systemFehler)
{
    return LadeText(text::LadefehlerDatei) + name + LadeText(text::LadefehlerUrsache) + kZeilenumbruch
           + inAnfuehrung(systemFehler);
}

QString meldungSchreibfehler(const QString &name, const QString &systemFehler)
{
    return LadeText(text::SchreibfehlerDatei) + name + LadeText(text::SchreibfehlerUrsache) + kZeilenumbruch
           + inAnfuehrung(systemFehler);
}

} // namespace tad
