#include "ausgabeziel.h"
#include "einstellungsdatei.h"
#include "stringtabelle.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tad {

namespace {

// Whether pfad leads (through links) to a regular file that begins with
// kDateianfang. Only the first bytes are read, without blocking on a pipe
// or a device; a file that cannot be read cannot be told, and is left to
// the write to refuse or replace.
bool istEinstellungsdatei(const QString &pfad)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    constexpr std::size_t n = sizeof(kDateianfang) - 1;
    char anfang[n] = {};
    struct stat st {};
    ssize_t gelesen = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        do
            gelesen = ::read(fd, anfang, n);
        while (gelesen < 0 && errno == EINTR);
    }
    ::close(fd);
    return gelesen == ssize_t(n) && std::memcmp(anfang, kDateianfang, n) == 0;
}

} // namespace

bool datEndung(const QString &pfad) { return pfad.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive); }

Ausgabeziel fremdeAusgabePruefen(const QString &pfad)
{
    if (datEndung(pfad))
        return Ausgabeziel::DatEndung;
    return istEinstellungsdatei(pfad) ? Ausgabeziel::Einstellungsdatei : Ausgabeziel::Frei;
}

QString meldungAusgabeziel(Ausgabeziel z, const QString &name)
{
    switch (z) {
    case Ausgabeziel::Frei:
        return {};
    case Ausgabeziel::DatEndung: return LadeText(text::PdfMitDatEndung) + name;
    case Ausgabeziel::Einstellungsdatei: return LadeText(text::PdfUeberEinstellungsdatei) + name;
    }
    return {};
}

} // namespace tad
