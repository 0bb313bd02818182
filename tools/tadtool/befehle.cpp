#include "befehle.h"
#include "abfrage.h"
#include "ablauf.h"
#include "anhoeren.h"
#include "dateiarbeit.h"
#include "dateikommandos.h"
#include "fehler.h"
#include "fern.h"
#include "hilfe.h"
#include "kommandozeile.h"
#include "programmieren.h"
#include "registerkommandos.h"
#include "ruecklesen.h"
#include "standardkanaele.h"
#include "unterbrechung.h"

#include "core/model/aufruf.h"
#include "core/model/stringtabelle.h"
#include "core/model/texte.h"

#include <QIODevice>

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

constexpr int kUnbekannterBefehl = 9431;
constexpr int kKeinBefehl = 9915;

// A transfer command: it reads the arguments after its name itself.
template <int (*befehl)(const QStringList &, QTextStream &, QTextStream &)>
int eigeneArgumente(const Lauf &l)
{
    return befehl(l.rest, l.out, l.err);
}

// Every command: a new command needs its row here, or it is unknown, and
// lines of the help (the manual page and the completion follow from them).
constexpr Befehl kBefehle[] = {
    {QLatin1String("new"), 1, neu, Wert::Dat, {9404, 9404}},
    {QLatin1String("show"), kEineOderMehr, zeigen, Wert::Dat, {9405, 9405}},
    {QLatin1String("check"), kEineOderMehr, pruefen, Wert::Dat, {9982, 9982}},
    {QLatin1String("ablauf"), 1, ablauf, Wert::Dat, {4466, 4467}},
    {QLatin1String("anhoeren"), 1, anhoeren, Wert::Dat, {4494, 4495}},
    {QLatin1String("keys"), kEineOderMehr, tasten, Wert::Dat, {9406, 9406}},
    {QLatin1String("report"), kEineOderMehr, bericht, Wert::Dat, {9786, 9790}, {9983, 9983}},
    {QLatin1String("block"), 1, block, Wert::Dat, {9407, 9407}},
    {QLatin1String("decode"), 1, dekodieren, Wert::Datei, {9408, 9409}},
    {QLatin1String("convert"), kEineOderMehr, umwandeln, Wert::Dat, {9410, 9410}, {9791, 9792}},
    {QLatin1String("diff"), 2, vergleich, Wert::Dat, {9411, 9411}, {9879, 9879}},
    {QLatin1String("text"), kEineOderMehr, text, Wert::Keiner, {9412, 9412}},
    {QLatin1String("query"), kEigene, eigeneArgumente<abfrage>, Wert::Keiner, {9413, 9414}},
    {QLatin1String("program"),
     kEigene,
     eigeneArgumente<programmieren>,
     Wert::Dat,
     {9700, 9701},
     {text::HilfeProgrammPruefung.von, text::HilfeProgrammPruefung.bis}},
    {QLatin1String("read"), kEigene, eigeneArgumente<ruecklesen>, Wert::Dat, {9702, 9706}, {9378, 9378}},
    {QLatin1String("remote"), kEigene, eigeneArgumente<fernProgrammieren>, Wert::Dat, {9755, 9758}, {4050, 4050}},
    {QLatin1String("anlagen"), kBeliebig, anlagen, Wert::Ordner, {4640, 4645}},
    {QLatin1String("verlauf"), 1, verlauf, Wert::Dat, {4646, 4647}},
};

int ausfuehrenOderWerfen(const QStringList &aufruf, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    if (aufruf.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(kAufruf));
    const QStringList args = optionenPruefen(aufruf);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << hilfeText();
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
    // Only a transfer has a unit to tell "E"; any other command ends at a
    // signal as other tools do.
    if (b == std::end(kBefehle) || b->dateien != kEigene)
        signaleFreigeben();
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

std::span<const Befehl> befehle() { return kBefehle; }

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
