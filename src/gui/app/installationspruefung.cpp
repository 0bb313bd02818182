/*
 * Probes three run-time resources, writes a found or missing line for each to the given stream and
 * turns the combined result into an exit code; the settings path is printed too but does not
 * count.
 */
#include "installationspruefung.h"

#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace tad::ui {

namespace {
constexpr int kHilfe = 9367, kBilder = 9368, kQtTexte = 9369, kEinstellungen = 9370;
constexpr int kVorhanden = 9371, kFehlt = 9372;

bool hilfeVorhanden()
{
    QFile index(QStringLiteral(":/help/index.txt"));
    return index.open(QIODevice::ReadOnly) && index.size() > 0 && QFile::exists(QStringLiteral(":/help/10.html"));
}

// The pictures are SVG: without the image plugin they stay empty.
bool bilderVorhanden()
{
    QImageReader bild(QStringLiteral(":/pictures/tad-remote.svg"));
    // canRead() alone only says that the format is recognised; reading shows that the picture
    // really decodes.
    return bild.canRead() && !bild.read().isNull();
}

bool deutscheQtTexte()
{
    // translate() returns the source text unchanged when no installed translator knows it, so an
    // unchanged "Cancel" means missing texts.
    return QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}
} // namespace

int installationPruefen(QTextStream &out)
{
    bool alle = true;
    for (const auto &[text, gefunden] : {std::pair{kHilfe, hilfeVorhanden()}, std::pair{kBilder, bilderVorhanden()},
                                         std::pair{kQtTexte, deutscheQtTexte()}}) {
        out << LadeText(text) << LadeText(gefunden ? kVorhanden : kFehlt) << '\n';
        alle = alle && gefunden;
    }
    out << LadeText(kEinstellungen) << gIniPfad << '\n';
    out.flush();
    return alle ? 0 : 1;
}

} // namespace tad::ui
