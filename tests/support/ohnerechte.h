#pragma once
// A device the running test may not open, as for an installer outside the
// group that owns the serial port: its mode is 000 for the lifetime of the
// object. Root may open anything, so a test run as root also takes the
// effective ids of an unprivileged user meanwhile (and gives them back);
// kindProzess() does the same for a process the test starts, which
// StartbarFuerNiemand lets that user start.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tad::test {

inline constexpr uid_t kNiemand = 65534;

class OhneGeraeterechte {
public:
    explicit OhneGeraeterechte(const QString &geraet, bool auchSelbst = true) : m_pfad(QFile::encodeName(geraet))
    {
        struct stat st {};
        if (::stat(m_pfad.constData(), &st) == 0)
            m_modus = st.st_mode & 07777;
        ::chmod(m_pfad.constData(), 0);
        m_root = auchSelbst && ::geteuid() == 0;
        if (m_root && (::setegid(kNiemand) != 0 || ::seteuid(kNiemand) != 0))
            qFatal("cannot take the ids of an unprivileged user");
    }
    ~OhneGeraeterechte()
    {
        if (m_root && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot take back the ids of root");
        ::chmod(m_pfad.constData(), m_modus);
    }
    OhneGeraeterechte(const OhneGeraeterechte &) = delete;
    OhneGeraeterechte &operator=(const OhneGeraeterechte &) = delete;

    // For QProcess::setChildProcessModifier: a child of root runs as the
    // unprivileged user.
    static void kindProzess()
    {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNiemand) != 0 || ::setuid(kNiemand) != 0))
            ::_exit(127);
    }

private:
    QByteArray m_pfad;
    mode_t m_modus = 0600;
    bool m_root = false;
};

// A program of the build tree as a child started with kindProzess() can run
// it. The clone may lie below a folder that only its owner may enter (root's
// home is 0700), so for root the program is copied into a temporary folder
// every user may enter; anyone else starts it where it is. pfad() is empty
// when the copy failed.
class StartbarFuerNiemand {
public:
    explicit StartbarFuerNiemand(const QString &programm)
    {
        if (::getuid() != 0) {
            m_pfad = programm;
            return;
        }
        constexpr auto jeder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                               | QFileDevice::ExeOther;
        const QString kopie = m_ordner.filePath(programm.section(QLatin1Char('/'), -1));
        if (m_ordner.isValid() && QFile::setPermissions(m_ordner.path(), jeder) && QFile::copy(programm, kopie)
            && QFile::setPermissions(kopie, jeder))
            m_pfad = kopie;
    }
    QString pfad() const { return m_pfad; }

private:
    QTemporaryDir m_ordner;
    QString m_pfad;
};

} // namespace tad::test
