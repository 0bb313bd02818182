#include "dateifehler.h"
#include "stringtabelle.h"

#include <QFileInfo>

#include <cerrno>

namespace tad {

namespace {
constexpr int kNichtVorhanden = 9435;
constexpr int kZugriffVerweigert = 9436;
constexpr int kIstOrdner = 9437;
constexpr int kDatentraegerVoll = 9438;
constexpr int kZuGross = 9439;
constexpr int kSchreibgeschuetzt = 9440;
} // namespace

QString dateiFehlerText(const QString &pfad, int fehlerNummer, const QString &systemText)
{
    // The file layer finds a folder by itself and leaves errno alone.
    if (QFileInfo(pfad).isDir())
        return LadeText(kIstOrdner);
    switch (fehlerNummer) {
    case ENOENT:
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
