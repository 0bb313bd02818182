#include "abfrage.h"
#include "befehle.h"

#include "core/link/firmware.h"
#include "core/link/firmwareabfrage.h"
#include "core/link/datenblock.h"
#include "core/link/schnittstelle.h"
#include "core/model/profildatei.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"


namespace tadtool {

using namespace tad;

namespace {
constexpr int kAufruf = 9430;
constexpr int kUngueltigeSchnittstelle = 9490;
} // namespace

int abfrage(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString geraet, ini, com;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (i + 1 >= args.size()) {
            err << LadeText(kAufruf) << '\n';
            return kAufrufFehler;
        }
        if (a == QLatin1String("--port"))
            geraet = args.at(++i);
        else if (a == QLatin1String("--com"))
            com = args.at(++i);
        else if (a == QLatin1String("--ini"))
            ini = args.at(++i);
        else {
            err << LadeText(kAufruf) << '\n';
            return kAufrufFehler;
        }
    }
    if (geraet.isEmpty() == com.isEmpty()) {
        err << LadeText(kAufruf) << '\n';
        return kAufrufFehler;
    }
    int n = 0;
    if (!com.isEmpty()) {
        bool ok = false;
        n = com.toInt(&ok);
        if (!ok || n < 1 || n > 4) {
            err << LadeText(kUngueltigeSchnittstelle) << com << '\n';
            return kEingabeFehler;
        }
        if (ini.isEmpty()) {
            // The program's own settings file, found as the program finds it.
            ProgrammPfadeFuerWerkzeug();
            ini = gIniPfad;
        }
        geraet = portGeraet(ini, n);
    }

    // Not interactive: a line error ends the query as Cancel would.
    const AbfrageErgebnis e = firmwareAbfragenAm(geraet, [&](int textNr) {
        err << LadeText(8190) << ' ' << LadeText(textNr) << '\n';
        return true;
    });
    switch (e.status) {
    case AbfrageStatus::Ok:
        if (e.stufe == 0)
            break;
        if (!firmwareUnterstuetzt(e.stufe))
            err << meldungFirmwareNichtUnterstuetzt(e.stufe) << '\n';
        out << e.stufe << '\n';
        return kErfolg;
    case AbfrageStatus::PortFehler: {
        // The open error names a COM number; a device given directly is named as it is.
        err << (n > 0 ? meldungOeffnungsfehler(n, e.systemFehler)
                      : geraet + QStringLiteral(": \"") + e.systemFehler + QLatin1Char('"'))
            << '\n';
        return kEingabeFehler;
    }
    default:
        break;
    }
    err << LadeText(8000) << ": " << meldungKeineGueltigenDaten() << '\n';
    return kEingabeFehler;
}

} // namespace tadtool
