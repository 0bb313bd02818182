/*
 * Puts a simulated unit behind a pseudo-terminal, so that a program can talk to it like a serial
 * device. starten opens both ends and watches the master. Bytes that arrive pass through lesen
 * into the simulator, and schreiben returns its answers, at once or after a delay. The simulator
 * decides when the line is dropped, and auflegen then closes both ends. Notifier and delay timer
 * both need a running event loop.
 */
#include "ptysimulator.h"
#include "core/link/zeitmass.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace tad {

PtySimulator::PtySimulator(Simulator sim, QObject *eltern) : QObject(eltern), m_sim(std::move(sim)) {}

PtySimulator::~PtySimulator() { auflegen(); }

bool PtySimulator::starten(QString *fehler)
{
    const auto scheitern = [&](const char *wo) {
        // The error text is fetched before auflegen, because the close calls there may overwrite
        // errno.
        if (fehler)
            *fehler = QString::fromLatin1(wo) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        auflegen();
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return scheitern("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return scheitern("grantpt");
    const char *name = ptsname(m_master);
    if (!name)
        return scheitern("ptsname");
    m_pfad = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return scheitern("open");
    termios t{};
    if (tcgetattr(m_slave, &t) != 0)
        return scheitern("tcgetattr");
    cfmakeraw(&t);
    cfsetispeed(&t, B1200);
    cfsetospeed(&t, B1200);
    if (tcsetattr(m_slave, TCSANOW, &t) != 0)
        return scheitern("tcsetattr");
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PtySimulator::lesen);
    return true;
}

void PtySimulator::lesen()
{
    char puffer[256];
    const ssize_t n = ::read(m_master, puffer, sizeof puffer);
    if (n <= 0)
        return;
    // auflegen sets m_master to -1, so bytes of the same read that follow the hang-up are dropped.
    for (ssize_t i = 0; i < n && m_master >= 0; ++i) {
        const QByteArray a = m_sim.empfangen(puffer[i]);
        if (!a.isEmpty())
            schreiben(a);
        emit empfangen(puffer[i]);
        if (m_sim.aufgelegt()) {
            auflegen();
            emit aufgelegt();
        }
    }
}

void PtySimulator::schreiben(const QByteArray &a)
{
    // The answer is captured by value because the timer fires after this call has returned. The
    // descriptor is tested at that moment, since the line may have been dropped meanwhile.
    const auto raus = [this, a] {
        if (m_master >= 0 && ::write(m_master, a.constData(), size_t(a.size())) < 0)
            qWarning("tad-sim: %s", std::strerror(errno));
    };
    if (m_sim.stoerungen().langsam > 0)
        QTimer::singleShot(skaliert(m_sim.stoerungen().langsam), this, raus);
    else
        raus();
}

void PtySimulator::auflegen()
{
    m_notifier.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

} // namespace tad
