/*
 * Holds the table of commands and runs one call from its arguments to its exit code. A call passes
 * option checking, then help and version, then the split into command and files, the table lookup
 * and the file count, before the command's function gets control. Errors on the way are thrown as
 * Fehler and become a message and an exit code in a single place, ausfuehren. Commands write text
 * to one stream and the content meant for standard output to a separate device, which is passed on
 * only after success.
 */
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

#include <QIODevice>

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

// A transfer command: it reads the arguments after its name itself.
template <int (*befehl)(const QStringList &, QTextStream &, QTextStream &)>
int eigeneArgumente(const Lauf &l)
{
    // Fits a function with its own argument list to the signature the table needs. The function is
    // a template argument, so each instance is a plain function pointer and the table can stay
    // constexpr.
    return befehl(l.rest, l.out, l.err);
}

// Every command: a new command needs its row here, or it is unknown, and
// lines of the help (the manual page and the completion follow from them).
constexpr Befehl kBefehle[] = {
    {QLatin1String("new"), 1, neu, Wert::Dat, text::HilfeNew},
    {QLatin1String("show"), kEineOderMehr, zeigen, Wert::Dat, text::HilfeShow},
    {QLatin1String("check"), kEineOderMehr, pruefen, Wert::Dat, text::HilfeCheck},
    {QLatin1String("ablauf"), 1, ablauf, Wert::Dat, text::HilfeAblauf},
    {QLatin1String("anhoeren"), 1, anhoeren, Wert::Dat, text::HilfeAnhoeren},
    {QLatin1String("keys"), kEineOderMehr, tasten, Wert::Dat, text::HilfeKeys},
    {QLatin1String("report"), kEineOderMehr, bericht, Wert::Dat, text::HilfeReport, text::HilfeReportPruefung},
    {QLatin1String("block"), 1, block, Wert::Dat, text::HilfeBlock},
    {QLatin1String("decode"), 1, dekodieren, Wert::Datei, text::HilfeDecode},
    {QLatin1String("convert"), kEineOderMehr, umwandeln, Wert::Dat, text::HilfeConvert, text::HilfeConvertOrdner},
    {QLatin1String("diff"), 2, vergleich, Wert::Dat, text::HilfeDiff, text::HilfeDiffLesbar},
    {QLatin1String("text"), kEineOderMehr, text, Wert::Keiner, text::HilfeText},
    {QLatin1String("query"), kEigene, eigeneArgumente<abfrage>, Wert::Keiner, text::HilfeQuery},
    {QLatin1String("program"), kEigene, eigeneArgumente<programmieren>, Wert::Dat, text::HilfeProgram,
     text::HilfeProgrammPruefung},
    {QLatin1String("read"), kEigene, eigeneArgumente<ruecklesen>, Wert::Dat, text::HilfeRead, text::HilfeReadSicherung},
    {QLatin1String("remote"), kEigene, eigeneArgumente<fernProgrammieren>, Wert::Dat, text::HilfeRemote,
     text::HilfeRemoteSicherung},
    {QLatin1String("anlagen"), kBeliebig, anlagen, Wert::Ordner, text::HilfeAnlagen},
    {QLatin1String("verlauf"), 1, verlauf, Wert::Dat, text::HilfeVerlauf},
};

// Help and version are answered before the command name is looked at, so they work without a
// command and load no file: "show x --help" prints only the help. With both options given, help
// wins.
int ausfuehrenOderWerfen(const QStringList &aufruf, QTextStream &out, QTextStream &err, QIODevice &raw)
{
    if (aufruf.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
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
        throw Fehler(kAufrufFehler, LadeText(text::KeinBefehl) + kZeilenumbruch + LadeText(text::FalscherAufruf));
    // The search yields the end of the table for an unknown name, so b may be followed only after
    // that case is ruled out; the condition below tests it first for this reason.
    const auto *b = std::find_if(std::begin(kBefehle), std::end(kBefehle),
                                 [&](const Befehl &k) { return k.name == a.befehl; });
    // Only a transfer has a unit to tell "E"; any other command ends at a
    // signal as other tools do.
    if (b == std::end(kBefehle) || b->dateien != kEigene)
        tad::signaleFreigeben();
    if (b == std::end(kBefehle))
        throw Fehler(kAufrufFehler, LadeText(text::UnbekannterBefehl) + a.befehl);
    // kEineOderMehr needs its own test because it stands for a lower limit rather than a number to
    // compare with.
    if (b->dateien == kEineOderMehr && a.dateien.isEmpty())
        throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
    // A fixed count, such as the 2 of "diff", is checked here. Rows marked kEigene read their
    // arguments themselves.
    if (b->dateien > 0)
        dateienPruefen(a, b->dateien);
    // Takes what follows the command name, without the name: "query --port D" leaves "--port" and
    // "D".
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
        // Content for standard output is handed on only when the command succeeded, so a failed
        // one leaves no partial data there. The throw lies inside the try block and is reported by
        // the handler below like an error of the command itself.
        if (ende == kErfolg && !ausgabeWeitergeben(raw))
            throw Fehler(kEingabeFehler, LadeText(text::AusgabeNichtGeschrieben));
        // A code other than kErfolg can also arrive here by plain return; such a command has to
        // write its own message, as nothing is added.
        return ende;
    } catch (const Fehler &f) {
        // Only Fehler is caught; an exception of another type passes through to the caller.
        err << f.text << '\n';
        return f.ende;
    }
}

} // namespace tadtool
