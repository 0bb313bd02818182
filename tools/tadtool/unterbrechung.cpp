#include "unterbrechung.h"

#include <QSocketNotifier>

#include <cerrno>
#include <iterator>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tadtool {

namespace {

// Ctrl+C, kill and a closed terminal all end a transfer as Cancel does.
constexpr int kSignale[] = {SIGINT, SIGTERM, SIGHUP};
int signalRohr[2] = {-1, -1};
struct sigaction vorher[std::size(kSignale)] {};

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
    sa.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(kSignale); ++i)
        ::sigaction(kSignale[i], &sa, &vorher[i]);
}

std::optional<QByteArray> Unterbrechung::zeileLesen()
{
    QByteArray zeile;
    for (;;) {
        pollfd f[2] = {{STDIN_FILENO, POLLIN, 0}, {signalRohr[0], POLLIN, 0}};
        const int n = ::poll(f, m_notifier ? 2 : 1, -1);
        if (n < 0 && errno == EINTR)
            continue;   // the signal's byte is in the pipe: seen next time round
        if (n < 0 || (f[1].revents & POLLIN)) {
            m_eingetreten = true;
            return std::nullopt;
        }
        char c;
        const ssize_t r = ::read(STDIN_FILENO, &c, 1);
        if (r < 0 || (r == 0 && zeile.isEmpty()))
            return std::nullopt;
        if (r == 0 || c == '\n')
            return zeile;
        zeile += c;
        if (zeile.size() > kZeileHoechstens)
            return zeile;
    }
}

Unterbrechung::~Unterbrechung()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(kSignale); ++i)
        ::sigaction(kSignale[i], &vorher[i], nullptr);
    m_notifier.reset();
    for (int &fd : signalRohr) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace tadtool
