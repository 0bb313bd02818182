#pragma once
// A signal to a program a test started, never to a process group: once the
// program has ended and been reaped, processId() is 0, and kill(0, ...)
// would end the test itself and the ctest run around it.

#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace tad::test {

inline void signalSenden(const QProcess &p, int signal)
{
    const qint64 pid = p.processId();
    if (pid > 0)
        ::kill(pid_t(pid), signal);
}

} // namespace tad::test
