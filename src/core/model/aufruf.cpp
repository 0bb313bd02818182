/*
 * Sorts a command line into one of four outcomes and leaves printing and exiting to the caller. A
 * parse error wins over help, and help over version.
 */
#include "aufruf.h"
#include "stringtabelle.h"

#include "version.h"

namespace tad {

AufrufErgebnis aufrufZerlegen(QCommandLineParser &parser, const QStringList &args, int falscherAufruf)
{
    // Qt's own texts would be English and name no program; ours come from
    // the string table.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    // Without this mode "-xyz" would be read as the short options x, y and z, and the error would
    // name "x" instead of the whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(args)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (unbekannt.isEmpty())
            return {AufrufArt::Fehler, LadeText(falscherAufruf)};
        const QString name = unbekannt.first();
        // The parser reports names without dashes, so args tells how it was typed: "-xyz" is found
        // there as such, while "--xyz" is not and takes the second branch.
        const QString geschrieben = args.contains(QLatin1Char('-') + name) ? QLatin1Char('-') + name
                                                                           : QStringLiteral("--") + name;
        return {AufrufArt::Fehler,
                LadeText(text::UnbekannteOption) + geschrieben + kZeilenumbruch + LadeText(falscherAufruf)};
    }
    if (parser.isSet(QStringLiteral("help")))
        return {AufrufArt::Hilfe, {}};
    if (parser.isSet(QStringLiteral("version")))
        return {AufrufArt::Version, {}};
    return {};
}

QString versionsZeile(const QString &name) { return name + QLatin1Char(' ') + QString::fromLatin1(version::text); }

} // namespace tad
