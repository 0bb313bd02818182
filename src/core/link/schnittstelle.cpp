/*
 * Opens a serial port with the unit's line settings and turns failures into text.
 * schnittstelleOeffnen leaves the port either open and fully set or closed, and gets its error
 * text from schnittstellenFehlerText. meldungOeffnungsfehler then puts that text in quotation
 * marks under a sentence with the port number.
 */
#include "schnittstelle.h"
#include "portzugriff.h"
#include "core/model/programmeinstellungen.h"
#include "core/model/programmzustand.h"
#include "core/model/stringtabelle.h"


namespace tad {

namespace {
constexpr int kNichtVorhanden = 9550;
constexpr int kBelegt = 9551;
constexpr int kSchonOffen = 9553;
constexpr int kEinstellungen = 9554;
constexpr int kEinAusgabe = 9387;
constexpr int kSonstiger = 9388;
} // namespace

QString schnittstellenFehlerText(QSerialPort::SerialPortError fehler, const QString &geraet, const QString &systemText)
{
    switch (fehler) {
    case QSerialPort::DeviceNotFoundError: return LadeText(kNichtVorhanden);
    case QSerialPort::PermissionError:
        // A busy device and a forbidden one give the same error; a device
        // that may be opened is held by another program.
        return portZugriff(geraet) == Portzugriff::Erlaubt ? LadeText(kBelegt) : meldungKeinZugriff(geraet);
    case QSerialPort::OpenError: return LadeText(kSchonOffen);
    case QSerialPort::UnsupportedOperationError: return LadeText(kEinstellungen);
    // Needs only the device name; the default branch adds the system's own text, because the error
    // kind alone says too little there.
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError: return LadeText(kEinAusgabe).arg(geraet);
    default: return LadeText(kSonstiger).arg(geraet, systemText);
    }
}

QString geraetFuerPort(int com) { return portGeraet(gIniPfad, com); }

bool schnittstelleOeffnen(QSerialPort &port, const QString &geraet, QString *systemFehler)
{
    // The error kind is read straight after the failed open, before another call on the port can
    // replace it.
    port.setPortName(geraet);
    if (!port.open(QIODevice::ReadWrite)) {
        if (systemFehler)
            *systemFehler = schnittstellenFehlerText(port.error(), geraet, port.errorString());
        return false;
    }
    // Settings after opening: some drivers only take them on an open device.
    const bool ok = port.setBaudRate(QSerialPort::Baud1200) && port.setDataBits(QSerialPort::Data8)
                    && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop)
                    && port.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        // Must come before close(), which resets the error string of the device.
        if (systemFehler)
            *systemFehler = schnittstellenFehlerText(port.error(), geraet, port.errorString());
        port.close();
        return false;
    }
    // Discards what both buffers hold, so that an exchange does not begin with leftover
    // characters.
    port.clear();
    return true;
}

QString meldungOeffnungsfehler(int com, const QString &systemFehler, int textBasis)
{
    // textBasis and textBasis + 1 are the two halves of the sentence, with the number between
    // them; the caller's base therefore needs two consecutive entries in the string table.
    return LadeText(textBasis) + zahlText(com) + LadeText(textBasis + 1) + kZeilenumbruch + QLatin1Char('"')
           + systemFehler + QLatin1Char('"');
}

} // namespace tad
