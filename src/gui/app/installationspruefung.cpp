/*
 * Probes the built-in help, the SVG pictures and Qt's German texts, prints one line for each, and
 * turns the results into an exit code.
 */
#include "installationspruefung.h"

#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace tad::ui {

namespace {
bool hilfeVorhanden()
{
    QFile index(QStringLiteral(":/help/index.txt"));
    return index.open(QIODevice::ReadOnly) && index.size() > 0 && QFile::exists(QStringLiteral(":/help/10.html"));
}

// The pictures are SVG: without the image plugin they stay empty.
bool bilderVorhanden()
{
    QImageReader bild(QStringLiteral(":/pictures/tad-remote.svg"));
    // canRead() mostly judges the format; only a full read() shows that the picture really
    // decodes.
    return bild.canRead() && !bild.read().isNull();
}

bool deutscheQtTexte()
{
    // translate() hands back the source text when no translator knows it, so an unchanged "Cancel"
    // means missing; deutschLaden() must have run before.
    return QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}
} // namespace

int installationPruefen(QTextStream &out)
{
    bool alle = true;
    for (const auto &[text, gefunden] :
         {std::pair{text::PruefungHilfe, hilfeVorhanden()}, std::pair{text::PruefungBilder, bilderVorhanden()},
          std::pair{text::PruefungQtTexte, deutscheQtTexte()}}) {
        out << LadeText(text) << LadeText(gefunden ? text::Vorhanden : text::Fehlt) << '\n';
        // One miss makes the result 1 for good, yet later lines are still printed.
        alle = alle && gefunden;
    }
    out << LadeText(text::PruefungEinstellungen) << gIniPfad << '\n';
    out.flush();
    return alle ? 0 : 1;
}

} // namespace tad::ui
