#include "ziele.h"
#include "anzeige.h"

#include "core/model/stringtabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace tadtool {

namespace {
// What names one file: device and inode of an existing one (whatever link
// leads there), the cleaned absolute path below the real folder otherwise.
QString schluessel(const QString &pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) == 0)
        return QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
    const QFileInfo info(pfad);
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((ordner.isEmpty() ? info.absolutePath() : ordner) + QLatin1Char('/') + info.fileName());
}
} // namespace

std::optional<QString> zieleKonflikt(const QStringList &eingaben, const QStringList &ausgaben)
{
    QSet<QString> gelesen;
    for (const QString &e : eingaben)
        gelesen.insert(schluessel(e));
    QSet<QString> geschrieben;
    for (const QString &a : ausgaben) {
        const QString s = schluessel(a);
        if (gelesen.contains(s))
            return tad::LadeText(tad::text::AusgabeIstEingabe) + steuerzeichenMaskiert(a);
        if (geschrieben.contains(s))
            return tad::LadeText(tad::text::AusgabeZweimal) + steuerzeichenMaskiert(a);
        geschrieben.insert(s);
    }
    return std::nullopt;
}

} // namespace tadtool
