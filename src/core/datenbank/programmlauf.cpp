#include "programmlauf.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace tad {

namespace {

// The first line of a small file of the system, trimmed.
QByteArray zeile(const char *pfad)
{
    QFile f(QString::fromLatin1(pfad));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readLine(256).trimmed();
}

QByteArray maschinenId()
{
    const QByteArray id = zeile("/etc/machine-id");
    return id.isEmpty() ? zeile("/var/lib/dbus/machine-id") : id;
}

// The number of "pid:[4026531836]".
QByteArray prozessraum()
{
    char ziel[64] = {};
    const ssize_t n = ::readlink("/proc/self/ns/pid", ziel, sizeof ziel - 1);
    if (n <= 0)
        return {};
    const QByteArray s(ziel, n);
    const qsizetype a = s.indexOf('['), b = s.indexOf(']');
    return a >= 0 && b > a + 1 ? s.mid(a + 1, b - a - 1) : QByteArray();
}

// What the system tells of process pid (its stat, counted after the name,
// which may itself hold blanks and ")"): the state (field 3) and when it
// started, in ticks since the boot (field 22). Empty when it tells nothing.
struct Prozess {
    QByteArray zustand, start;
};

Prozess prozess(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.read(4096);
    const qsizetype nachName = stat.lastIndexOf(')');
    if (nachName < 0)
        return {};
    const QList<QByteArray> felder = stat.mid(nachName + 1).simplified().split(' ');
    if (felder.size() <= 19)
        return {};
    return {felder.at(0), felder.at(19)};
}

bool wort(const QByteArray &s)
{
    if (s.isEmpty() || s.size() > 64)
        return false;
    for (const char c : s)
        if (c == '/' || c <= ' ')
            return false;
    return true;
}

} // namespace

QString laufKennung()
{
    // Read from the system once: every row this run writes and every look
    // at another run's row compares with it.
    static const QString kennung = [] {
        const QList<QByteArray> teile = {maschinenId(), zeile("/proc/sys/kernel/random/boot_id"), prozessraum(),
                                         QByteArray::number(qint64(::getpid())), prozess(::getpid()).start};
        for (const QByteArray &t : teile)
            if (!wort(t))
                return QString();
        return QString::fromLatin1(teile.join('/'));
    }();
    return kennung;
}

QString programmName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

bool laufBeendet(const QString &kennung)
{
    const QStringList teile = kennung.split(QLatin1Char('/'));
    const QStringList hier = laufKennung().split(QLatin1Char('/'));
    if (teile.size() != 5 || hier.size() != 5 || teile.at(0) != hier.at(0))
        return false;   // malformed, or not of this machine (or this machine tells nothing)
    if (teile.at(1) != hier.at(1))
        return true;    // started before this boot
    if (teile.at(2) != hier.at(2))
        return false;   // its process ids are not the ones seen here
    bool ok = false;
    const qint64 pid = teile.at(3).toLongLong(&ok);
    if (!ok || pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Gone; or there, possibly another user's, and then its start tells
    // whether it is the same run or a later one with the id again; ended
    // and not yet reaped is ended. A process this user may not look at
    // stays a running one.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    const Prozess p = prozess(pid);
    if (p.start.isEmpty())
        return false;
    return p.start != teile.at(4).toLatin1() || p.zustand == "Z" || p.zustand == "X";
}

} // namespace tad
