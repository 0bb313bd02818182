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
        return LadeText(text::IstOrdner);
    switch (fehlerNummer) {
    case ENOENT: return LadeText(unterNamenOhneUtf8(pfad) ? text::NameKeinUtf8 : text::DateiNichtVorhanden);
    case ENOTDIR: return LadeText(text::DateiNichtVorhanden);
    case EACCES:
    case EPERM: return LadeText(text::ZugriffVerweigert);
    case EISDIR: return LadeText(text::IstOrdner);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return LadeText(text::DatentraegerVoll);
    case EFBIG: return LadeText(text::DateiZuGross);
    case EROFS: return LadeText(text::Schreibgeschuetzt);
    default:
        return systemText.isEmpty() ? QString::number(fehlerNummer) : systemText;
    }
}

} // namespace tad
