#pragma once
// A wall clock that stands still while this thread is ready to run but
// waits for a core (the scheduler's run-queue delay of the thread, from
// /proc/thread-self/schedstat). A test that holds the program's real-time
// pacing to an upper bound reads it: what a loaded machine withheld from
// the thread is no fault of the pacing, and the bound needs no slack for
// it. Where the kernel does not tell, it is the plain wall clock.
//
// Only for upper bounds: a hold-up the test itself makes by the wall clock
// (a busy display) overlaps the delay, so this clock may come out short.

#include <QElapsedTimer>
#include <QFile>

namespace tad::test {

class LastfreieUhr {
public:
    void start()
    {
        m_wand.start();
        m_warten0 = warteNs();
    }
    qint64 elapsed() const { return m_wand.elapsed() - (warteNs() - m_warten0) / 1000000; }

    // ns this thread has waited for a core since it began (0: unknown).
    static qint64 warteNs()
    {
        QFile f(QStringLiteral("/proc/thread-self/schedstat"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // "ns on a core, ns waiting for one, time slices"
        const QList<QByteArray> teile = f.readAll().simplified().split(' ');
        return teile.size() >= 2 ? teile.at(1).toLongLong() : 0;
    }

private:
    QElapsedTimer m_wand;
    qint64 m_warten0 = 0;
};

} // namespace tad::test
