#include "unterbrechung.h"

#include "core/link/taktsenden.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace tadtool {

namespace {

// Ctrl+C, kill and a closed terminal all end a transfer as Cancel does.
constexpr int kSignale[] = {SIGINT, SIGTERM, SIGHUP};
int signalRohr[2] = {-1, -1};
volatile sig_atomic_t gekommen = 0;   // the signal that came, 0 for none

void beiSignal(int signal)
{
    // Only what is safe in a signal handler: a flag and one write.
    gekommen = signal;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalRohr[1], &c, 1);
}

void handlerSetzen(void (*handler)(int))
{
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    for (const int s : kSignale)
        ::sigaction(s, &sa, nullptr);
}

} // namespace

void signaleUebernehmen()
{
    if (signalRohr[0] >= 0 || ::pipe2(signalRohr, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    handlerSetzen(beiSignal);
}

void signaleFreigeben()
{
    if (signalRohr[0] < 0)
        return;
    handlerSetzen(SIG_DFL);
    for (int &fd : signalRohr) {
        ::close(fd);
        fd = -1;
    }
    if (gekommen != 0)
        ::raise(gekommen);
}

Unterbrechung::Unterbrechung()
{
    signaleUebernehmen();
    if (signalRohr[0] < 0)
        return;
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
}

Unterbrechung::~Unterbrechung() = default;

bool Unterbrechung::eingetreten() const { return m_eingetreten || gekommen != 0; }

void Unterbrechung::abbrechenBei(tad::Verbindung &v)
{
    connect(this, &Unterbrechung::unterbrochen, &v, [&v] { tad::taktAbbrechen(v); });
}

std::optional<QByteArray> Unterbrechung::zeileLesen()
{
    QByteArray zeile;
    for (;;) {
        if (eingetreten())
            return std::nullopt;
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

} // namespace tadtool
