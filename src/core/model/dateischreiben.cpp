#include "dateischreiben.h"
#include "dateifehler.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tad {

namespace {
// Group and others off the umask for as long as it lives (when asked).
class EngereUmask {
public:
    explicit EngereUmask(bool aktiv)
    {
#ifdef Q_OS_UNIX
        if (aktiv) {
            m_alt = ::umask(0077);
            ::umask(m_alt | 0077);
            m_aktiv = true;
        }
#else
        Q_UNUSED(aktiv)
#endif
    }
    ~EngereUmask()
    {
#ifdef Q_OS_UNIX
        if (m_aktiv)
            ::umask(m_alt);
#endif
    }
    EngereUmask(const EngereUmask &) = delete;
    EngereUmask &operator=(const EngereUmask &) = delete;

private:
#ifdef Q_OS_UNIX
    mode_t m_alt = 0;
    bool m_aktiv = false;
#endif
};
} // namespace

bool bytesSicherSchreiben(const QString &pfad, const QByteArray &bytes, QString *systemFehler, Zugriff zugriff)
{
    QSaveFile f(pfad);
    // Never fall back to writing the old file in place: that is the very
    // loss this protects against.
    f.setDirectWriteFallback(false);
    // Unbuffered, so a short write (disk full, file size limit) is seen
    // here: a buffered device reports a partial flush as success and
    // commit() would then replace the old file with a cut one.
    errno = 0;
    bool offen = false;
    {
        // The temporary file that becomes the file is created with the
        // umask's permissions; a later chmod would leave a moment in which
        // another user could open it.
        const EngereUmask eng(zugriff == Zugriff::NurBenutzer);
        offen = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    if (!offen) {
        *systemFehler = dateiFehlerText(pfad, errno, f.errorString());
        return false;
    }
    errno = 0;
    if (f.write(bytes) != bytes.size()) {
        // A short write sets no device error; the system's reason is in
        // errno of the write that stopped.
        const int grund = errno ? errno : EIO;
        *systemFehler = dateiFehlerText(pfad, grund, QString::fromLocal8Bit(std::strerror(grund)));
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        *systemFehler = dateiFehlerText(pfad, errno, f.errorString());
        return false;
    }
    return true;
}

} // namespace tad
