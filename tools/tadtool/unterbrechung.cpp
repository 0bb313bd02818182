#include "unterbrechung.h"

#include "core/link/taktsenden.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace tadtool {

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
        pollfd f[2] = {{STDIN_FILENO, POLLIN, 0}, {tad::signalRohr(), POLLIN, 0}};
        const int n = ::poll(f, f[1].fd >= 0 ? 2 : 1, -1);
        if (n < 0 && errno == EINTR)
            continue;   // the signal's byte is in the pipe: seen next time round
        if (n < 0 || (f[1].revents & POLLIN)) {
            eingetretenMerken();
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
