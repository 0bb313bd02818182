#include "unterbrechung.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tadtool {

namespace {

int signalRohr[2] = {-1, -1};
struct sigaction vorher {};

void beiSignal(int)
{
    // Only what is safe in a signal handler: one write.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalRohr[1], &c, 1);
}

} // namespace

Unterbrechung::Unterbrechung()
{
    if (::pipe(signalRohr) != 0)
        return;
    for (int fd : signalRohr)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(signalRohr[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char c;
        while (::read(signalRohr[0], &c, 1) > 0) {
        }
        if (m_eingetreten)
            return;
        m_eingetreten = true;
        emit unterbrochen();
    });
    struct sigaction sa {};
    sa.sa_handler = beiSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: a waiting read of the terminal returns
    ::sigaction(SIGINT, &sa, &vorher);
}

Unterbrechung::~Unterbrechung()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGINT, &vorher, nullptr);
    m_notifier.reset();
    for (int &fd : signalRohr) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace tadtool
