#pragma once
// How many descriptors of this process have a device open: the simulated
// unit keeps one of its own while its line is up, everything else is the
// program's. A descriptor whose device has vanished counts too (the system
// then names it "<path> (deleted)"), so a port left open after a hang-up
// shows.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <unistd.h>

namespace tad::test {

inline int offeneDeskriptoren(const QString &geraet)
{
    const QByteArray pfad = geraet.toLocal8Bit();
    int n = 0;
    for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files)) {
        char ziel[512];
        const ssize_t laenge =
            ::readlink(("/proc/self/fd/" + fd.toLatin1()).constData(), ziel, sizeof ziel - 1);
        if (laenge <= 0)
            continue;
        const QByteArray t(ziel, laenge);
        n += t == pfad || t == pfad + " (deleted)";
    }
    return n;
}

} // namespace tad::test
