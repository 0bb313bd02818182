/*
 * Decodes file names with a stateless UTF-8 decoder that keeps a leading byte-order mark, either
 * leniently or strictly.
 */
#include "dateiname.h"

#include <QFile>
#include <QStringDecoder>

namespace tad {

QString dateinameText(const QByteArray &roh)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return utf8(roh);
}

std::optional<QString> dateinameLesen(const QByteArray &roh)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString text = utf8(roh);
    // Qt opens files by the encoded text, so only text that encodes back to the same bytes names
    // this file.
    if (utf8.hasError() || QFile::encodeName(text) != roh)
        return std::nullopt;
    return text;
}

} // namespace tad
