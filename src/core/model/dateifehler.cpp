#include "dateifehler.h"
#include "stringtabelle.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace tad {

namespace {
constexpr int kNichtVorhanden = 9435;
constexpr int kZugriffVerweigert = 9436;
constexpr int kIstOrdner = 9437;
constexpr int kDatentraegerVoll = 9438;
constexpr int kZuGross = 9439;
constexpr int kSchreibgeschuetzt = 9440;
constexpr int kKeinUtf8 = 9264;

// The file is there under a name that is no UTF-8: Qt made the name
// readable with replacement characters, and that name does not exist.
bool unterNamenOhneUtf8(const QString &pfad)
{
#ifndef Q_OS_UNIX
    // Names there are UTF-16 and pass unchanged.
    Q_UNUSED(pfad)
    return false;
#else
    const QFileInfo info(pfad);
    if (!info.fileName().contains(QChar::ReplacementCharacter))
        return false;
    const QByteArray gesucht = QFile::encodeName(info.fileName());
    DIR *ordner = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!ordner)
        return false;
    bool gefunden = false;
    while (const dirent *e = ::readdir(ordner)) {
        const QByteArray name(e->d_name);
        if (name != gesucht && QFile::encodeName(QFile::decodeName(name)) == gesucht) {
            gefunden = true;
            break;
        }
    }
    ::closedir(ordner);
    return gefunden;
#endif
}
} // namespace

QString dateiFehlerText(const QString &pfad, int fehlerNummer, const QString &systemText)
{
    // The file layer finds a folder by itself and leaves errno alone.
    if (QFileInfo(pfad).isDir())
        return LadeText(kIstOrdner);
    switch (fehlerNummer) {
    case ENOENT:
        return LadeText(unterNamenOhneUtf8(pfad) ? kKeinUtf8 : kNichtVorhanden);
    case ENOTDIR:
        return LadeText(kNichtVorhanden);
    case EACCES:
    case EPERM:
        return LadeText(kZugriffVerweigert);
    case EISDIR:
        return LadeText(kIstOrdner);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return LadeText(kDatentraegerVoll);
    case EFBIG:
        return LadeText(kZuGross);
    case EROFS:
        return LadeText(kSchreibgeschuetzt);
    default:
        return systemText.isEmpty() ? QString::number(fehlerNummer) : systemText;
    }
}

} // namespace tad
