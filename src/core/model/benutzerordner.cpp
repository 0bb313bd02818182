/*
 * Finds the home folder before any look-up of a location and fills HOME from the user database
 * when it is missing, so an unknown home gives an empty path.
 */
#include "benutzerordner.h"
#include "stringtabelle.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tad {

namespace {
bool heimatBekannt() { return !qEnvironmentVariableIsEmpty("HOME"); }
} // namespace

bool heimatordnerSetzen()
{
#ifdef Q_OS_UNIX
    if (heimatBekannt())
        return true;
    const passwd *eintrag = ::getpwuid(::geteuid());
    if (!eintrag || !eintrag->pw_dir)
        return false;
    const QString heimat = QDir::cleanPath(QFile::decodeName(eintrag->pw_dir));
    // cleanPath has already turned a spelling such as "//" into "/", so isRoot sees it; an empty
    // entry fails as not absolute.
    if (!QDir::isAbsolutePath(heimat) || QDir(heimat).isRoot())
        return false;
    qputenv("HOME", QFile::encodeName(heimat));
    return true;
#else
    return true;
#endif
}

QString benutzerOrdner(QStandardPaths::StandardLocation art)
{
    return heimatordnerSetzen() ? QStandardPaths::writableLocation(art) : QString();
}

QString meldungKeinHeimatordner()
{
    return LadeText(text::KeinHeimatordner);
}

} // namespace tad
