/*
 * Tells a missing device from a forbidden one and words the message for the latter.
 */
#include "portzugriff.h"
#include "core/model/stringtabelle.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tad {

namespace {
const QString kUeblicheGruppe = QStringLiteral("dialout");
} // namespace

Portzugriff portZugriff(const QString &geraet)
{
    // exists() follows links, so a link whose device is gone counts as Fehlt, not as Verboten.
    const QFileInfo f(geraet);
    if (geraet.isEmpty() || !f.exists())
        return Portzugriff::Fehlt;
#ifdef Q_OS_UNIX
    // The effective ids decide an open; access() would ask with the real ones.
    const QByteArray pfad = QFile::encodeName(geraet);
    return faccessat(AT_FDCWD, pfad.constData(), R_OK | W_OK, AT_EACCESS) == 0 ? Portzugriff::Erlaubt
                                                                             : Portzugriff::Verboten;
#else
    return Portzugriff::Erlaubt;
#endif
}

QString geraeteGruppe(const QString &geraet)
{
    const QFileInfo f(geraet);
    const QString echt = f.canonicalFilePath();
    const QString gruppe = echt.isEmpty() ? QString() : QFileInfo(echt).group();
    // group() is empty when the group id has no name, and so is the path of a missing device; both
    // end at the usual group.
    return gruppe.isEmpty() ? kUeblicheGruppe : gruppe;
}

QString meldungKeinZugriff(const QString &geraet)
{
    // Both values go in with one arg() call, so a "%2" inside a device name is left alone.
    return LadeText(text::PortKeinRecht).arg(geraet, geraeteGruppe(geraet));
}

} // namespace tad
