#include "schnittstelle.h"
#include "portzugriff.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tad {

namespace {
// The device a name leads to: links followed, "//", "." and ".." gone, so
// that one device has one lock file however it is named ("/dev//pts/3",
// "/dev/serial/by-id/..."). Nothing when no device is there (also a loop
// of links, or a NUL that would cut the name short). A name that cannot be
// resolved for another reason (a folder on the way that may not be read)
// is kept, so the open reports that reason.
std::optional<QString> geraetAufloesen(const QString &geraet)
{
    if (geraet.contains(QChar(0)))
        return std::nullopt;
#ifdef Q_OS_UNIX
    // A bare name is one in /dev, as the serial port takes it ("ttyUSB0").
    const bool pfad = geraet.startsWith(QLatin1Char('/')) || geraet.startsWith(QLatin1String("./"))
                      || geraet.startsWith(QLatin1String("../"));
    char echt[PATH_MAX];
    if (::realpath(QFile::encodeName(pfad ? geraet : QStringLiteral("/dev/") + geraet).constData(), echt))
        return QFile::decodeName(echt);
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
        return std::nullopt;
#endif
    return geraet;
}

// The lock on the open device itself, which every program of the project
// takes beside the lock file: it holds for root, whom the terminal's
// exclusive mode does not stop, and whatever lock folder a program found.
// False only when another holds it; a device that knows no locks is used
// without.
bool geraetSperren([[maybe_unused]] qintptr handle)
{
#ifdef Q_OS_UNIX
    return ::flock(int(handle), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
#else
    return true;
#endif
}
} // namespace

QString schnittstellenFehlerText(QSerialPort::SerialPortError fehler, const QString &geraet, const QString &systemText)
{
    switch (fehler) {
    case QSerialPort::DeviceNotFoundError: return LadeText(text::PortFehlt);
    case QSerialPort::PermissionError:
        // A busy device and a forbidden one give the same error; a device
        // that may be opened is held by another program.
        return portZugriff(geraetAufloesen(geraet).value_or(geraet)) == Portzugriff::Erlaubt
                   ? LadeText(text::PortBelegt)
                   : meldungKeinZugriff(geraet);
    case QSerialPort::OpenError: return LadeText(text::PortSchonOffen);
    case QSerialPort::UnsupportedOperationError: return LadeText(text::PortEinstellungen);
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError: return LadeText(text::PortEinAusgabefehler).arg(geraet);
    default: return LadeText(text::PortSonstigerFehler).arg(geraet, systemText);
    }
}

QString geraetFuerPort(int com) { return portGeraet(gIniPfad, com); }

std::optional<QString> geraetFuerPort(int com, QString *fehler)
{
    if (QString f = meldungPortGeraetFehlerhaft(gIniPfad, com); !f.isEmpty()) {
        if (fehler)
            *fehler = std::move(f);
        return std::nullopt;
    }
    return geraetFuerPort(com);
}

bool schnittstelleOeffnen(QSerialPort &port, const QString &geraet, QString *systemFehler)
{
    const auto scheitern = [&](const QString &text) {
        if (systemFehler)
            *systemFehler = text;
        if (port.isOpen())
            port.close();
        return false;
    };
    const std::optional<QString> echt = geraetAufloesen(geraet);
    if (!echt)
        return scheitern(LadeText(text::PortFehlt));
    port.setPortName(*echt);
    if (!port.open(QIODevice::ReadWrite))
        return scheitern(schnittstellenFehlerText(port.error(), geraet, port.errorString()));
    if (!geraetSperren(port.handle()))
        return scheitern(LadeText(text::PortBelegt));
    // Settings after opening: some drivers only take them on an open device.
    const bool ok = port.setBaudRate(QSerialPort::Baud1200) && port.setDataBits(QSerialPort::Data8)
                    && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop)
                    && port.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok)
        return scheitern(schnittstellenFehlerText(port.error(), geraet, port.errorString()));
    port.clear();
    return true;
}

void schnittstelleSchliessen(QSerialPort &port)
{
    if (!port.isOpen())
        return;
#ifdef Q_OS_UNIX
    // A second descriptor holds the device while the port removes its lock.
    const int halten = ::fcntl(int(port.handle()), F_DUPFD_CLOEXEC, 0);
    port.close();
    if (halten >= 0)
        ::close(halten);
#else
    port.close();
#endif
}

QString meldungOeffnungsfehler(int com, const QString &systemFehler, Textlauf texte)
{
    return LadeText(texte[0]) + zahlText(com) + LadeText(texte[1]) + kZeilenumbruch + QLatin1Char('"') + systemFehler
           + QLatin1Char('"');
}

} // namespace tad
