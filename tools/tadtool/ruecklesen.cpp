#include "ruecklesen.h"
#include "anschluss.h"
#include "anzeige.h"
#include "befehle.h"
#include "unterbrechung.h"

#include "core/link/austausch.h"
#include "core/link/datenblock.h"
#include "core/link/ruecklesen.h"
#include "core/model/dateibefehle.h"
#include "core/model/firmware.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

namespace tadtool {

using namespace tad;

int ruecklesen(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Ctrl+C from the start: in the query and during the blocks the unit
    // gets its "E", at the code prompt the call ends.
    Unterbrechung strgC;
    Anschluss anschluss;
    QStringList rest;
    if (const int ende = anschlussLesen(args, anschluss, rest, err); ende != kErfolg)
        return ende;
    const bool sicherung = sicherungGewuenscht(rest);
    QString basis;
    if (const qsizetype i = rest.indexOf(QLatin1String("--base")); i >= 0) {
        if (i + 1 >= rest.size())
            return falscherAufruf(err);
        basis = rest.at(i + 1);
        rest.remove(i, 2);
    }
    if (rest.size() != 1 || rest.at(0).startsWith(QLatin1String("--")))
        return falscherAufruf(err);
    const QString ziel = rest.at(0);
    if (!offlineStarten(basis, err))
        return kEingabeFehler;

    const int stufe = uebertragungsStufe(anschluss, strgC, err);
    if (stufe == 0)
        return kEingabeFehler;
    zustand().firmwareSetzen(quint8(stufe));
    zustand().aendern([&](TADDaten &d) { firmwareAbfrageNachbereiten(d, stufe, true); });

    // From here on the unit is spoken to: however it ends, the journal has
    // it, for the file written (or that was to be written).
    const auto gescheitert = [&](const QString &text, const QString &gesichert = QString()) {
        eintragen(Vorgang::Ruecklesen, false, text, stufe, err, gesichert, ziel);
        return kEingabeFehler;
    };
    QByteArray puffer;
    {
        Austausch austausch([&](int textNr) { return leitungsfehler(err, textNr); });
        QString fehler;
        if (!austausch.oeffnen(anschluss.geraet, &fehler)) {
            err << oeffnungsfehler(anschluss, fehler) << '\n';
            return gescheitert(oeffnungsfehler(anschluss, fehler));
        }
        strgC.abbrechenBei(austausch.verbindung());
        datenAnfordern(austausch.verbindung(), stufe);
        puffer = austausch.verbindung().puffer();
        if (austausch.geraetVerloren()) {
            verbindungVerloren(err, Verlustfolge::NichtsGelesen);
            return gescheitert(meldungVerbindungVerloren(Verlustfolge::NichtsGelesen));
        }
        if (strgC.eingetreten())
            return abgebrochen(err);
    }
    Lesefragen fragen;
    fragen.versionAbweichend = [&](int version) { err << meldungVersionAbweichend(stufe, version) << '\n'; };
    bool keinCode = false;
    fragen.code = [&] {
        const std::optional<QString> code = codeLesen(strgC, err);
        keinCode = !code;
        return code;
    };
    const Rueckleseergebnis r = empfangUebernehmen(puffer, Daten, stufe, zustand().vokabular(), fragen);
    if (r.status == RueckleseStatus::KeineDaten) {
        err << keineGueltigenDaten() << '\n';
        return gescheitert(meldungKeineGueltigenDaten());
    }
    if (strgC.eingetreten()) {
        abgebrochen(err);
        return gescheitert(LadeText(text::VomBenutzerAbgebrochen));
    }
    // Said by codeLesen: no line, or one that is no code.
    if (keinCode)
        return gescheitert(LadeText(text::CodeGenauVier));
    if (r.status == RueckleseStatus::CodeFalsch) {
        err << LadeText(text::EmpfangZugriffsschutz) << ": " << LadeText(text::EmpfangCodeAbgelehnt) << '\n';
        return gescheitert(LadeText(text::EmpfangCodeAbgelehnt));
    }
    zustand().datenErsetzen(r.daten);
    if (!r.korrekturen.isEmpty())
        err << meldungUebernahmeKorrigiert(steuerzeichenMaskiert(r.korrekturen)) << '\n';
    const QString gesichert = sicherung ? sichern(Daten, stufe, SicherungsAktion::Gelesen, err) : QString();
    QString fehler;
    if (!DateiSpeichern(ziel, &fehler)) {
        err << meldungSchreibfehler(steuerzeichenMaskiert(ziel), fehler) << '\n';
        return gescheitert(meldungSchreibfehler(ziel, fehler), gesichert);
    }
    eintragen(Vorgang::Ruecklesen, true, QString(), stufe, err, gesichert, ziel);
    out << LadeText(text::TadGespeichert) << steuerzeichenMaskiert(ziel) << '\n';
    return kErfolg;
}

} // namespace tadtool
