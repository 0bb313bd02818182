#include "fern.h"
#include "anschluss.h"
#include "befehle.h"
#include "unterbrechung.h"
#include "werkzeugbedienung.h"

#include "core/model/stringtabelle.h"
#include "core/model/texte.h"
#include "core/uebertragung/fernablauf.h"
#include "core/uebertragung/programmstand.h"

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

    programmPfade();
    Werkzeugbedienung bedienung(anschluss, strgC, err);
    Fernablauf ablauf(bedienung, {programmStand(true), aktuelleDatei(), sicherung});
    if (!ablauf.ausfuehren())
        return kEingabeFehler;
    out << LadeText(text::FernerTadProgrammiert) << '\n';
    return kErfolg;
}

} // namespace tadtool
