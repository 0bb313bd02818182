#include "programmieren.h"
#include "anschluss.h"
#include "befehle.h"
#include "unterbrechung.h"

#include "core/link/austausch.h"
#include "core/link/programmieren.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

namespace tadtool {

using namespace tad;

int programmieren(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Ctrl+C is the send window's Cancel, from the firmware query on: at
    // the code prompt it ends the call, in an exchange the unit gets its
    // "E" instead of being left in programming mode.
    Unterbrechung strgC;
    Anschluss anschluss;
    QStringList dateien;
    if (const int ende = anschlussLesen(args, anschluss, dateien, err); ende != kErfolg)
        return ende;
    const bool sicherung = sicherungGewuenscht(dateien);
    if (dateien.size() != 1)
        return falscherAufruf(err);
    if (!offlineStarten(dateien.at(0), err))
        return kEingabeFehler;

    const int stufe = uebertragungsStufe(anschluss, strgC, err);
    if (stufe == 0)
        return kEingabeFehler;
    zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, stufe, true); });
    if (stufe != gFirmware) {
        err << LadeText(text::FirmwareWarnungTitel) << '\n'
            << firmwareWarnungText(gFirmware, stufe, text::FirmwareWarnungSenden) << '\n';
        return kEingabeFehler;
    }

    const std::optional<QString> code = codeLesen(strgC, err);
    if (strgC.eingetreten())
        return abgebrochen(err);
    if (!code)
        return kEingabeFehler;

    // From here on the unit is spoken to: however it ends, the journal has it.
    const auto gescheitert = [&](const QString &text) {
        eintragen(Vorgang::Programmieren, false, text, stufe, err);
        return kEingabeFehler;
    };
    Austausch austausch([&](int textNr) { return leitungsfehler(err, textNr); });
    QString fehler;
    if (!austausch.oeffnen(anschluss.geraet, &fehler)) {
        err << oeffnungsfehler(anschluss, fehler, text::SendenOeffnungsfehler) << '\n';
        return gescheitert(oeffnungsfehler(anschluss, fehler, text::SendenOeffnungsfehler));
    }
    Verbindung &v = austausch.verbindung();
    strgC.abbrechenBei(v);
    const Taktauftrag tasten = lokalerTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife);
    const ProgrammierStatus s = programmieren(v, *code, tasten, {}, [&](const Taktauftrag &a) {
        return taktSenden(v, a, [&](int i) { fortschrittZeigen(err, a, i); });
    });
    if (s != ProgrammierStatus::Ok && austausch.geraetVerloren()) {
        const Verlustfolge f = s == ProgrammierStatus::Uebertragungsfehler ? Verlustfolge::TeilweiseProgrammiert
                                                                           : Verlustfolge::NichtsGesendet;
        verbindungVerloren(err, f);
        return gescheitert(meldungVerbindungVerloren(f));
    }
    if (s != ProgrammierStatus::Ok && strgC.eingetreten())
        return abgebrochen(err);
    if (s != ProgrammierStatus::Ok) {
        fortschrittAbschliessen(err);
        err << LadeText(programmierTitel(s)) << ": " << programmierMeldung(s) << '\n';
        return gescheitert(programmierMeldung(s));
    }
    const QString gesichert = sicherung ? sichern(Daten, gFirmware, SicherungsAktion::Gesendet, err) : QString();
    eintragen(Vorgang::Programmieren, true, QString(), stufe, err, gesichert);
    out << LadeText(text::TadProgrammiert) << '\n';
    return kErfolg;
}

} // namespace tadtool
