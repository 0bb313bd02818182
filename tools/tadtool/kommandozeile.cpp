#include "kommandozeile.h"
#include "befehle.h"
#include "fehler.h"

#include "core/model/stringtabelle.h"

#include <QRegularExpression>

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

constexpr int kUngueltigeStufe = 9432;
constexpr int kUnbekannteOption = 9360;

// Every option of every command, and whether a value follows it: a new
// option needs its row here, or it is refused as unknown.
struct Option {
    QLatin1String name;
    bool mitWert;
};
constexpr Option kOptionen[] = {
    {QLatin1String("--firmware"), true}, {QLatin1String("--base"), true},    {QLatin1String("--pdf"), true},
    {QLatin1String("--pdf-dir"), true},  {QLatin1String("--out-dir"), true}, {QLatin1String("--port"), true},
    {QLatin1String("--com"), true},      {QLatin1String("--ini"), true},     {QLatin1String("--lesbar"), false},
    {QLatin1String("--yes"), false},     {QLatin1String("--help"), false},   {QLatin1String("-h"), false},
    {QLatin1String("--version"), false}, {QLatin1String("--json"), false},
    {QLatin1String("--keine-sicherung"), false}, {QLatin1String("--pruefung"), false},
    {QLatin1String("--ereignis"), true},
};

// A level is written as a plain decimal number: a sign, a blank or a
// leading zero is a wrong call, not some level.
int stufeLesen(const QString &wert)
{
    static const QRegularExpression zahl(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (!zahl.match(wert).hasMatch())
        throw Fehler(kAufrufFehler, LadeText(kUngueltigeStufe) + wert + QLatin1Char('\n') + LadeText(kAufruf));
    bool ok = false;
    const int n = wert.toInt(&ok);
    if (!ok || n > 9)
        throw Fehler(kEingabeFehler, LadeText(kUngueltigeStufe) + wert);
    return n;
}

} // namespace

// An unknown option is a wrong call that names it. After "--" every
// argument is a name: one that looks like an option is passed on as
// "./NAME", the same file, so no command takes it for one. "-" alone is
// no option.
QStringList optionenPruefen(const QStringList &args)
{
    QStringList geprueft;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            for (const QString &name : args.mid(i + 1))
                geprueft << (name.startsWith(QLatin1Char('-')) && name.size() > 1 ? QStringLiteral("./") + name : name);
            break;
        }
        geprueft << arg;
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() == 1)
            continue;
        const auto *o = std::find_if(std::begin(kOptionen), std::end(kOptionen),
                                     [&](const Option &k) { return k.name == arg; });
        if (o == std::end(kOptionen))
            throw Fehler(kAufrufFehler, LadeText(kUnbekannteOption) + arg + QLatin1Char('\n') + LadeText(kAufruf));
        if (o->mitWert && i + 1 < args.size())
            geprueft << args.at(++i);
    }
    return geprueft;
}

Aufruf zerlegen(const QStringList &args)
{
    Aufruf a;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--lesbar")) {
            a.lesbar = true;
        } else if (arg == QLatin1String("--json")) {
            a.json = true;
        } else if (arg == QLatin1String("--pruefung")) {
            a.pruefung = true;
        } else if (arg == QLatin1String("--pdf") || arg == QLatin1String("--pdf-dir") || arg == QLatin1String("--out-dir")
                   || arg == QLatin1String("--ereignis")) {
            if (i + 1 >= args.size())
                throw Fehler(kAufrufFehler, LadeText(kAufruf));
            a.werte.insert(arg, args.at(++i));
        } else if (arg == QLatin1String("--firmware") || arg == QLatin1String("--base")) {
            if (i + 1 >= args.size())
                throw Fehler(kAufrufFehler, LadeText(kAufruf));
            const QString wert = args.at(++i);
            if (arg == QLatin1String("--base")) {
                a.basis = wert;
                continue;
            }
            a.firmware = stufeLesen(wert);
        } else if (a.befehl.isEmpty()) {
            a.befehl = arg;
        } else {
            a.dateien << arg;
        }
    }
    return a;
}

} // namespace tadtool
