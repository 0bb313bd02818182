#include "dateischreiben.h"
#include "dateifehler.h"
#include "stringtabelle.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tad {

namespace {

constexpr char kZwischen[] = ".tad-";
constexpr int kPlaetze = 8;

// Closes the descriptor on every way out.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The file a link leads to, as far as links go (the target itself when it
// is none, or when the links go round).
QString zielAufloesen(const QString &pfad)
{
    QFileInfo info(pfad);
    int tiefe = 128;
    while (--tiefe > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return tiefe > 0 ? info.filePath() : pfad;
}

QByteArray platz(const QString &ziel, int k) { return QFile::encodeName(ziel + QLatin1String(kZwischen) + QString::number(k)); }

// Whether name still names the file open as fd.
bool nochDieselbe(const QByteArray &name, int fd)
{
    struct stat offen {}, jetzt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(name.constData(), &jetzt) == 0 && jetzt.st_dev == offen.st_dev
           && jetzt.st_ino == offen.st_ino;
}

// Leftovers of saves of the target that were killed midway: a regular file
// of this user under one of the names, that no running save holds locked.
void resteEntfernen(const QString &ziel)
{
    for (int k = 0; k < kPlaetze; ++k) {
        const QByteArray name = platz(ziel, k);
        Deskriptor f{::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
        struct stat st {};
        if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
            || ::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        if (nochDieselbe(name, f.fd))
            ::unlink(name.constData());
    }
}

// The permissions the file gets: an existing one keeps its own.
mode_t zielModus(const struct stat *vorhanden, Zugriff zugriff)
{
    if (vorhanden)
        return vorhanden->st_mode & 07777;
    if (zugriff == Zugriff::NurBenutzer)
        return 0600;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

bool alleBytes(int fd, const QByteArray &bytes)
{
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        errno = 0;
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A short write sets no error of its own.
            if (errno == 0)
                errno = EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

} // namespace

bool bytesSicherSchreiben(const QString &pfad, const QByteArray &bytes, QString *systemFehler, Zugriff zugriff)
{
    const auto fehler = [&](int nummer) {
        if (systemFehler)
            *systemFehler = dateiFehlerText(pfad, nummer, QString::fromLocal8Bit(std::strerror(nummer)));
        return false;
    };
    const QString ziel = zielAufloesen(pfad);
    const QByteArray zielName = QFile::encodeName(ziel);
    struct stat vorhanden {};
    const bool gibtEs = ::stat(zielName.constData(), &vorhanden) == 0;
    if (gibtEs && S_ISDIR(vorhanden.st_mode))
        return fehler(EISDIR);
    // A pipe or a device (/dev/null) would be replaced by a file, and root
    // would take the device node away from every program.
    if (gibtEs && !S_ISREG(vorhanden.st_mode)) {
        if (systemFehler)
            *systemFehler = LadeText(text::KeineGewoehnlicheDatei);
        return false;
    }
    // A file the user made read-only is not replaced behind their back.
    if (gibtEs && ::access(zielName.constData(), W_OK) != 0)
        return fehler(errno);

    resteEntfernen(ziel);
    Deskriptor f;
    QByteArray zwischen;
    for (int k = 0; k < kPlaetze && f.fd < 0; ++k) {
        zwischen = platz(ziel, k);
        // The user's alone from its creation on, whatever it will be.
        f.fd = ::open(zwischen.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (f.fd < 0 && errno != EEXIST)
            return fehler(errno);
    }
    if (f.fd < 0) {
        if (systemFehler)
            *systemFehler = LadeText(text::ZwischendateienBelegt).arg(QFileInfo(ziel).fileName());
        return false;
    }
    // Held until the file has replaced the target, so that no other save
    // takes it for a leftover. One that did in the moment before the lock
    // has taken the name from this file: the check before the rename sees
    // it, and this save fails without touching the other's file.
    ::flock(f.fd, LOCK_EX);
    const bool geschrieben = alleBytes(f.fd, bytes)
                             && ::fchmod(f.fd, zielModus(gibtEs ? &vorhanden : nullptr, zugriff)) == 0
                             && ::fsync(f.fd) == 0;
    const int grund = geschrieben ? 0 : errno;
    if (!nochDieselbe(zwischen, f.fd))
        return fehler(geschrieben ? ENOENT : grund);
    if (!geschrieben || ::rename(zwischen.constData(), zielName.constData()) != 0) {
        const int warum = geschrieben ? errno : grund;
        ::unlink(zwischen.constData());
        return fehler(warum);
    }
    return true;
}

} // namespace tad
