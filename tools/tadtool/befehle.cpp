#include "befehle.h"
#include "abfrage.h"
#include "ablauf.h"
#include "anhoeren.h"
#include "dateiarbeit.h"
#include "dateikommandos.h"
#include "fehler.h"
#include "fern.h"
#include "kommandozeile.h"
#include "programmieren.h"
#include "registerkommandos.h"
#include "ruecklesen.h"
#include "standardkanaele.h"

#include "core/model/aufruf.h"
#include "core/model/stringtabelle.h"

#include <QIODevice>

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

// Texts of tadtool in the string table.
constexpr int kHilfeVon = 9400, kHilfeBis = 9429;
constexpr int kDiffZeile = 9411, kLesbarZeile = 9879;
constexpr int kHilfeStapelVon = 9784, kHilfeStapelBis = 9796;
// The transfer commands' lines, after those of query.
constexpr int kHilfeQueryBis = 9414, kHilfeTransferVon = 9700, kHilfeTransferBis = 9706;
constexpr int kHilfeFernVon = 9755, kHilfeFernBis = 9758;
constexpr int kUnbekannterBefehl = 9431;
constexpr int kKeinBefehl = 9915;
constexpr int kHilfeCheck = 9982;
constexpr int kHilfeAblaufVon = 4466, kHilfeAblaufBis = 4467, kHilfeAnhoerenVon = 4494, kHilfeAnhoerenBis = 4495;
constexpr int kHilfeRegisterVon = 4640, kHilfeRegisterBis = 4647;
constexpr int kHilfeVersion = 9376, kHilfeEndeOptionen = 9377, kHilfeSicherung = 9378, kHilfeStrich = 9379;

// A transfer command: it reads the arguments after its name itself.
template <int (*befehl)(const QStringList &, QTextStream &, QTextStream &)>
int eigeneArgumente(const Lauf &l)
{
    return befehl(l.rest, l.out, l.err);
}

// How many files a command takes, checked before it runs: exactly that
// many, or one of these.
constexpr int kEineOderMehr = -1; // one or more, each on its own
constexpr int kEigene = -2;       // the command reads its arguments itself
constexpr int kBeliebig = -3;     // none or more

// Every command: a new command needs its row here, or it is unknown.
struct Befehl {
    QLatin1String name;
    int dateien;
    int (*ausfuehren)(const Lauf &);
};
constexpr Befehl kBefehle[] = {
    {QLatin1String("new"), 1, neu},
    {QLatin1String("show"), kEineOderMehr, zeigen},
    {QLatin1String("check"), kEineOderMehr, pruefen},
    {QLatin1String("ablauf"), 1, ablauf},
    {QLatin1String("anhoeren"), 1, anhoeren},
    {QLatin1String("keys"), kEineOderMehr, tasten},
    {QLatin1String("report"), kEineOderMehr, bericht},
    {QLatin1String("block"), 1, block},
    {QLatin1String("decode"), 1, dekodieren},
    {QLatin1String("convert"), kEineOderMehr, umwandeln},
    {QLatin1String("diff"), 2, vergleich},
    {QLatin1String("text"), kEineOderMehr, text},
    {QLatin1String("anlagen"), kBeliebig, anlagen},
    {QLatin1String("verlauf"), 1, verlauf},
    {QLatin1String("query"), kEigene, eigeneArgumente<abfrage>},
    {QLatin1String("program"), kEigene, eigeneArgumente<programmieren>},
    {QLatin1String("read"), kEigene, eigeneArgumente<ruecklesen>},
    {QLatin1String("remote"), kEigene, eigeneArgumente<fernProgrammieren>},
};

int ausfuehrenOderWerfen(const QStringList &aufruf, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    if (aufruf.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    const QStringList args = optionenPruefen(aufruf);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << TexteZeilenweise(kHilfeVon, kDiffZeile) << LadeText(kLesbarZeile) << '\n'
            << TexteZeilenweise(kDiffZeile + 1, kHilfeQueryBis) << TexteZeilenweise(kHilfeTransferVon, kHilfeTransferBis)
            << TexteZeilenweise(kHilfeSicherung, kHilfeSicherung)
            << TexteZeilenweise(kHilfeFernVon, kHilfeFernBis) << TexteZeilenweise(kHilfeQueryBis + 1, kHilfeQueryBis + 3)
            << TexteZeilenweise(kHilfeVersion, kHilfeEndeOptionen)
            << TexteZeilenweise(kHilfeStrich, kHilfeStrich) << TexteZeilenweise(kHilfeQueryBis + 4, kHilfeBis)
            << TexteZeilenweise(kHilfeStapelVon, kHilfeStapelBis) << TexteZeilenweise(kHilfeCheck, kHilfeCheck + 1)
            << TexteZeilenweise(kHilfeAblaufVon, kHilfeAblaufBis)
            << TexteZeilenweise(kHilfeAnhoerenVon, kHilfeAnhoerenBis)
            << TexteZeilenweise(kHilfeRegisterVon, kHilfeRegisterBis);
        return kErfolg;
    }
    if (args.contains(QLatin1String("--version"))) {
        out << versionsZeile(QStringLiteral("tadtool")) << '\n';
        return kErfolg;
    }
    const Aufruf a = zerlegen(args);
    if (a.befehl.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kKeinBefehl) + kZeilenumbruch + LadeText(kAufruf));
    const auto *b = std::find_if(std::begin(kBefehle), std::end(kBefehle),
                                 [&](const Befehl &k) { return k.name == a.befehl; });
    if (b == std::end(kBefehle))
        throw Fehler(kAufrufFehler, LadeText(kUnbekannterBefehl) + a.befehl);
    if (b->dateien == kEineOderMehr && a.dateien.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    if (b->dateien > 0)
        dateienPruefen(a, b->dateien);
    const QStringList rest = args.mid(args.indexOf(a.befehl) + 1);
    return b->ausfuehren({a, rest, out, err, raw});
}

} // namespace

int ausfuehren(const QStringList &args, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    try {
        const int ende = ausfuehrenOderWerfen(args, out, err, raw);
        // What was written for "-", after the text of the command.
        out.flush();
        if (ende == kErfolg && !ausgabeWeitergeben(raw))
            throw Fehler(kEingabeFehler, LadeText(kSchreibfehler));
        return ende;
    } catch (const Fehler &f) {
        err << f.text << '\n';
        return f.ende;
    }
}

} // namespace tadtool
