#include "kommandozeile.h"
#include "anzeige.h"
#include "befehle.h"
#include "fehler.h"

#include "core/check/verhalten.h"
#include "core/model/ausgabeziel.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <algorithm>

namespace tadtool {

using namespace tad;

namespace {

// Every option of every command, what follows it, and its own lines of the
// help: a new option needs its row here, or it is refused as unknown, and
// the help must name it (the manual page and the completion follow).
constexpr Option kOptionen[] = {
    {QLatin1String("--firmware"), Wert::Stufe, text::HilfeOptionFirmware},
    {QLatin1String("--base"), Wert::Dat},
    {QLatin1String("--pdf"), Wert::Pdf},
    {QLatin1String("--pdf-dir"), Wert::PdfOrdner},
    {QLatin1String("--out-dir"), Wert::Ordner},
    {QLatin1String("--port"), Wert::Geraet},
    {QLatin1String("--com"), Wert::Com},
    {QLatin1String("--ini"), Wert::Ini},
    {QLatin1String("--lesbar"), Wert::Keiner},
    {QLatin1String("--yes"), Wert::Keiner},
    {QLatin1String("--help"), Wert::Keiner, text::HilfeOptionHelp},
    {QLatin1String("-h"), Wert::Keiner},
    {QLatin1String("--version"), Wert::Keiner, text::HilfeOptionVersion},
    {QLatin1String("--json"), Wert::Keiner},
    {QLatin1String("--keine-sicherung"), Wert::Keiner},
    {QLatin1String("--pruefung"), Wert::Keiner},
    {QLatin1String("--ereignis"), Wert::Ereignis},
    {QLatin1String("--schleife"), Wert::Schleife},
    {QLatin1String("--wav"), Wert::Wav},
    {QLatin1String("--suche"), Wert::Text},
};

[[noreturn]] void falscherWert(int text, const QString &was)
{
    throw Fehler(kAufrufFehler,
                 LadeText(text) + steuerzeichenMaskiert(was) + QLatin1Char('\n') + LadeText(text::FalscherAufruf));
}

// One ASCII digit from von to bis: a sign, a blank or a leading zero is a
// wrong call, not some number.
bool zifferZwischen(const QString &wert, char von, char bis)
{
    return wert.size() == 1 && wert.at(0) >= QLatin1Char(von) && wert.at(0) <= QLatin1Char(bis);
}

void wertPruefen(const Option &o, const QString &wert)
{
    switch (o.wert) {
    case Wert::Keiner:
    case Wert::Text:
        return;
    case Wert::Stufe:
        if (!zifferZwischen(wert, '0', '9'))
            falscherWert(text::UngueltigeStufe, wert);
        return;
    case Wert::Com:
        if (!zifferZwischen(wert, '1', char('0' + kComAnzahl)))
            falscherWert(text::UngueltigeSchnittstelle, wert);
        return;
    case Wert::Ereignis:
        if (!ereignisNamens(wert))
            falscherWert(text::UnbekanntesEreignis, wert);
        return;
    case Wert::Schleife:
        if (!zifferZwischen(wert, '1', '3'))
            falscherWert(text::UngueltigeSchleife, wert);
        return;
    case Wert::Geraet:
    case Wert::Datei:
    case Wert::Ini:
    case Wert::Dat:
    case Wert::Pdf:
    case Wert::PdfOrdner:
    case Wert::Ordner:
    case Wert::Wav:
        // An empty name would quietly mean another thing: no base, the
        // current folder, the text report, the default settings file.
        if (wert.isEmpty())
            falscherWert(text::LeererWert, o.name);
        // "report --pdf a.dat b.dat" meant two inputs.
        if ((o.wert == Wert::Pdf || o.wert == Wert::PdfOrdner) && datEndung(wert))
            falscherWert(text::PdfMitDatEndung, wert);
        return;
    }
}

} // namespace

std::span<const Option> optionen() { return kOptionen; }

// An unknown option is a wrong call that names it, and so is a bad value.
// After "--" every argument is a name: one that looks like an option is
// passed on as "./NAME", the same file, so no command takes it for one.
// "-" alone is no option.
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
            throw Fehler(kAufrufFehler,
                         LadeText(text::UnbekannteOption) + arg + QLatin1Char('\n') + LadeText(text::FalscherAufruf));
        if (o->wert == Wert::Keiner)
            continue;
        if (i + 1 >= args.size())
            throw Fehler(kAufrufFehler, LadeText(text::FalscherAufruf));
        wertPruefen(*o, args.at(i + 1));
        geprueft << args.at(++i);
    }
    return geprueft;
}

// The values were checked by optionenPruefen.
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
                   || arg == QLatin1String("--ereignis") || arg == QLatin1String("--schleife")
                   || arg == QLatin1String("--wav") || arg == QLatin1String("--suche")
                   || arg == QLatin1String("--ini")) {
            a.werte.insert(arg, args.at(++i));
        } else if (arg == QLatin1String("--base")) {
            a.basis = args.at(++i);
        } else if (arg == QLatin1String("--firmware")) {
            a.firmware = args.at(++i).toInt();
        } else if (a.befehl.isEmpty()) {
            a.befehl = arg;
        } else {
            a.dateien << arg;
        }
    }
    return a;
}

} // namespace tadtool
