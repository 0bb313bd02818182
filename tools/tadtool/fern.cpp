#include "fern.h"
#include "anschluss.h"
#include "befehle.h"
#include "unterbrechung.h"

#include "core/link/austausch.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"
#include "core/remote/fernprogrammierung.h"

#include <unistd.h>

namespace tadtool {

using namespace tad;

namespace {

// The user has called the distant unit and it took the code: "j" or "ja".
bool bestaetigt(Unterbrechung &strgC, QTextStream &err)
{
    err << TexteZeilenweise(text::FernAnleitung) << LadeText(text::FernFrage) << Qt::flush;
    const std::optional<QByteArray> antwort = strgC.zeileLesen();
    // A typed answer ends its own line; one from a pipe or Ctrl+C does not.
    if (!antwort || !isatty(STDIN_FILENO))
        err << '\n' << Qt::flush;
    const QByteArray a = antwort.value_or(QByteArray()).trimmed().toLower();
    return a == "j" || a == "ja";
}

} // namespace

int fernProgrammieren(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Ctrl+C from the start: at the question it ends the call, during the
    // keys the call ends with "E".
    Unterbrechung strgC;
    Anschluss anschluss;
    QStringList rest;
    if (const int ende = anschlussLesen(args, anschluss, rest, err); ende != kErfolg)
        return ende;
    const bool ohneFrage = rest.removeAll(QStringLiteral("--yes")) > 0;
    const bool sicherung = sicherungGewuenscht(rest);
    if (rest.size() != 1 || rest.at(0).startsWith(QLatin1String("--")))
        return falscherAufruf(err);
    if (!offlineStarten(rest.at(0), err))
        return kEingabeFehler;

    if ((!ohneFrage && !bestaetigt(strgC, err)) || strgC.eingetreten())
        return abgebrochen(err);

    // From here on the unit is spoken to: however it ends, the journal has it.
    const auto gescheitert = [&](const QString &text) {
        eintragen(Vorgang::Fernprogrammieren, false, text, gFirmware, err);
        return kEingabeFehler;
    };
    Austausch austausch([&](int textNr) { return leitungsfehler(err, textNr); });
    QString fehler;
    if (!austausch.oeffnen(anschluss.geraet, &fehler)) {
        err << oeffnungsfehler(anschluss, fehler, text::FernOeffnungsfehler) << '\n';
        return gescheitert(oeffnungsfehler(anschluss, fehler, text::FernOeffnungsfehler));
    }
    Verbindung &v = austausch.verbindung();
    strgC.abbrechenBei(v);
    const Taktauftrag tasten = fernTastenstring(Daten, gFirmware, gWortHaupt, gWortSchleife);
    const bool ok = fernSenden(v, tasten, [&](const Taktauftrag &a) {
        taktSenden(v, a, [&](int i) { fortschrittZeigen(err, a, i); });
    });
    if (!ok && austausch.geraetVerloren()) {
        verbindungVerloren(err, Verlustfolge::FernTeilweise);
        return gescheitert(meldungVerbindungVerloren(Verlustfolge::FernTeilweise));
    }
    if (!ok) {
        abgebrochen(err);
        return gescheitert(LadeText(text::Uebertragungsfehler));
    }
    zustand().aendern(fernProgrammiert);
    const QString gesichert = sicherung ? sichern(Daten, gFirmware, SicherungsAktion::Gesendet, err) : QString();
    eintragen(Vorgang::Fernprogrammieren, true, QString(), gFirmware, err, gesichert);
    out << LadeText(text::FernerTadProgrammiert) << '\n';
    return kErfolg;
}

} // namespace tadtool
