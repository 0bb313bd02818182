/*
 * Reads a whole regular file into memory through one descriptor, so every check and every read
 * concern the same open file. Each failure returns at once with a filled Dateiinhalt, and the
 * bytes are handed over only after the descriptor has closed without error.
 */
#include "dateieinlesen.h"
#include "dateifehler.h"
#include "stringtabelle.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tad {

namespace {

Dateiinhalt fehler(const QString &pfad, int nummer)
{
    Dateiinhalt d;
    d.fehlerNummer = nummer;
    d.fehler = dateiFehlerText(pfad, nummer, QString::fromLocal8Bit(std::strerror(nummer)));
    return d;
}

Dateiinhalt mitText(int textNr, int nummer)
{
    Dateiinhalt d;
    d.fehlerNummer = nummer;
    d.fehler = LadeText(textNr);
    d.zuGross = textNr == text::DateiZuGross;
    return d;
}

// Closes the descriptor on every way out.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Dateiinhalt dateiEinlesen(const QString &pfad, qint64 hoechstens)
{
    const QByteArray name = QFile::encodeName(pfad);
    // O_NONBLOCK: opening a FIFO without a writer would wait forever.
    Deskriptor fd{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (fd.fd < 0)
        return fehler(pfad, errno);
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0)
        return fehler(pfad, errno);
    if (S_ISDIR(st.st_mode))
        return mitText(text::IstOrdner, EISDIR);
    if (!S_ISREG(st.st_mode))
        return mitText(text::KeineGewoehnlicheDatei, EINVAL);
    // Checked before the buffer is allocated, so memory stays within hoechstens + 1 bytes.
    if (st.st_size > hoechstens)
        return mitText(text::DateiZuGross, EFBIG);

    // One byte more than fstat gave tells a file that grows while it is
    // read; it is refused rather than followed.
    const qsizetype groesse = qsizetype(st.st_size);
    // With 100 bytes reported the buffer holds 101: a steady file ends at 100 and passes, a grown
    // one fills 101 and is refused, one cut to 90 meanwhile is returned with 90.
    QByteArray bytes(groesse + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd.fd, bytes.data() + gelesen, size_t(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fehler(pfad, errno);
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > groesse)
        return mitText(text::DateiWaechst, EFBIG);
    const int fdWert = fd.fd;
    // Given up before the explicit close, or the destructor would close the same number again,
    // which may belong to another file by then.
    fd.fd = -1;
    if (::close(fdWert) != 0)
        return fehler(pfad, errno);
    Dateiinhalt d;
    d.ok = true;
    bytes.truncate(gelesen);
    d.bytes = bytes;
    return d;
}

} // namespace tad
