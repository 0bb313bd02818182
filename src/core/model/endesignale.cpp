/*
 * Signals reach the event loop through a pipe: the handler notes the first one and writes a byte,
 * and Endesignal's notifier wakes on the read end. Pipe and flag belong to the process, so a
 * signal that came before the object existed still waits there for it. Taking over twice does
 * nothing the second time.
 */
#include "endesignale.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tad {

namespace {

constexpr int kSignale[] = {SIGINT, SIGTERM, SIGHUP};
int rohr[2] = {-1, -1};
volatile sig_atomic_t gekommen = 0;   // the first signal that came, 0 for none

void beiSignal(int s)
{
    // Only what is safe in a signal handler: a flag and one write.
    if (gekommen == 0)
        gekommen = s;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(rohr[1], &c, 1);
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
    if (rohr[0] >= 0 || ::pipe2(rohr, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    handlerSetzen(beiSignal);
}

void signaleFreigeben()
{
    if (rohr[0] < 0)
        return;
    // The default action comes back before the pipe is closed, so that no later signal makes
    // beiSignal write to a closed descriptor, and so that the raise below ends the process.
    handlerSetzen(SIG_DFL);
    for (int &fd : rohr) {
        ::close(fd);
        fd = -1;
    }
    if (gekommen != 0)
        ::raise(gekommen);
}

int signalRohr() { return rohr[0]; }

Endesignal::Endesignal()
{
    signaleUebernehmen();
    if (rohr[0] < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(rohr[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char c;
        // O_NONBLOCK ends this loop once the pipe is empty; a byte left in it would activate the
        // notifier again.
        while (::read(rohr[0], &c, 1) > 0) {
        }
        if (m_eingetreten)
            return;
        m_eingetreten = true;
        emit unterbrochen();
    });
}

Endesignal::~Endesignal() = default;

bool Endesignal::eingetreten() const { return m_eingetreten || gekommen != 0; }

int Endesignal::signal() const { return gekommen; }

} // namespace tad
