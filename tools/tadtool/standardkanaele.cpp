#include "standardkanaele.h"

#include <QFile>
#include <QTemporaryFile>

#include <memory>

namespace tadtool {

namespace {

// Far more than any settings file or block; the readers refuse it by size.
constexpr qint64 kHoechstens = 4 << 20;

const QString kStrich = QStringLiteral("-");

std::unique_ptr<QTemporaryFile> &eingabe()
{
    static std::unique_ptr<QTemporaryFile> datei;
    return datei;
}

std::unique_ptr<QTemporaryFile> &ausgabe()
{
    static std::unique_ptr<QTemporaryFile> datei;
    return datei;
}

} // namespace

QString lesePfad(const QString &pfad)
{
    if (pfad != kStrich)
        return pfad;
    auto &datei = eingabe();
    if (!datei) {
        datei = std::make_unique<QTemporaryFile>();
        QFile stdinDatei;
        if (datei->open() && stdinDatei.open(stdin, QIODevice::ReadOnly)) {
            // A little more than the limit, so the reader sees it is too big.
            datei->write(stdinDatei.read(kHoechstens + 1));
            datei->close();
        }
    }
    return datei->fileName();
}

QString schreibPfad(const QString &pfad)
{
    if (pfad != kStrich)
        return pfad;
    auto &datei = ausgabe();
    if (!datei) {
        datei = std::make_unique<QTemporaryFile>();
        if (datei->open())
            datei->close();
    }
    return datei->fileName();
}

bool ausgabeWeitergeben(QIODevice &out)
{
    const auto &datei = ausgabe();
    if (!datei)
        return true;
    QFile geschrieben(datei->fileName());
    if (!geschrieben.open(QIODevice::ReadOnly))
        return false;
    out.write(geschrieben.readAll());
    return true;
}

} // namespace tadtool
