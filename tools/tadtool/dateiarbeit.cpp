/*
 * Moves settings files in and out of the record that the whole program shares. laden calls starten
 * first, which sets program state, record, port and level anew, so each file starts from the same
 * base and not from the one before it. speichern is given only a path and writes what the shared
 * state holds at that moment, so it belongs after starten or laden. Failures leave as Fehler:
 * jedeDatei catches them file by file, elsewhere they pass to the caller.
 */
#include "dateiarbeit.h"
#include "anzeige.h"
#include "befehle.h"
#include "fehler.h"
#include "standardkanaele.h"
#include "ziele.h"

#include "core/model/dateibefehle.h"
#include "core/model/feldgrenzen.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/model/werkscode.h"

namespace tadtool {

using namespace tad;

void starten(std::optional<int> firmware)
{
    ProgrammzustandStartwerte();
    DatenStandard();
    // A given level stands for a unit on the first port.
    zustand().portSetzen(firmware ? 1 : kPortOffline);
    if (firmware) {
        if (!firmwareUnterstuetzt(*firmware))
            throw Fehler(kEingabeFehler, meldungFirmwareNichtUnterstuetzt(*firmware));
        // Narrowed only after the check above: cast first, 300 would become 44 and be judged as
        // that.
        zustand().firmwareSetzen(quint8(*firmware));
        // Level 0 is a query that found none: it changes no field.
        if (*firmware != 0)
            zustand().aendern([](TADDaten &d) { firmwareAbfrageNachbereiten(d, gFirmware, true); });
    }
}

void laden(const QString &pfad, std::optional<int> firmware, QTextStream &err)
{
    starten(firmware);
    LadeAblauf ablauf;
    // Dereferences the optional, so this answer needs a given level; without one, starten has
    // chosen the offline port.
    ablauf.firmwareAbfrage = [&] { return quint8(*firmware); };
    ablauf.firmwareWarnung = [&](quint8 gespeichert, quint8 angeschlossen) {
        err << firmwareWarnungText(gespeichert, angeschlossen, text::FirmwareWarnungLaden) << '\n';
    };
    const LadeErgebnis e = DateiLaden(lesePfad(pfad), ablauf);
    if (e.status != LadeStatus::Ok)
        throw Fehler(kEingabeFehler, ladeMeldung(e, steuerzeichenMaskiert(pfad)));
    if (!e.korrekturen.isEmpty())
        err << meldungKorrigiert(steuerzeichenMaskiert(e.korrekturen)) << '\n';
}

void speichern(const QString &pfad)
{
    QString fehler;
    if (!DateiSpeichern(schreibPfad(pfad), &fehler))
        throw Fehler(kEingabeFehler, meldungSchreibfehler(steuerzeichenMaskiert(pfad), fehler));
}

int jedeDatei(const QStringList &dateien, QTextStream &err, const std::function<void(const QString &)> &arbeit)
{
    int ende = kErfolg;
    for (const QString &pfad : dateien) {
        try {
            arbeit(pfad);
        } catch (const Fehler &f) {
            err << f.text << '\n';
            // The code inside f is not passed on: one failed file makes the batch end with 1, and
            // later successes do not reset it.
            ende = kEingabeFehler;
        }
    }
    return ende;
}

void dateienPruefen(const Aufruf &a, int anzahl)
{
    if (a.dateien.size() != anzahl)
        throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
}

void zielePruefen(QStringList eingaben, QStringList ausgaben)
{
    eingaben.removeAll(QStringLiteral("-"));
    ausgaben.removeAll(QStringLiteral("-"));
    if (const std::optional<QString> konflikt = zieleKonflikt(eingaben, ausgaben))
        throw Fehler(kEingabeFehler, *konflikt);
}

} // namespace tadtool
