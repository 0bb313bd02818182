/*
 * Turns errors of a serial port into line events and asks, through a callback, whether to give the
 * connection up. The handler installed by the constructor maps each error of the open port to an
 * event and passes it to melden, which looks up the message number and calls the box. An event
 * that has had its box is remembered, so the same trouble does not ask twice.
 */
#include "leitungsereignis.h"

#include <QList>

namespace tad {

int fehlerText(Leitungsereignis e)
{
    switch (e) {
    case Leitungsereignis::CtsZeitueberschreitung: return 8151;
    case Leitungsereignis::DsrZeitueberschreitung: return 8152;
    case Leitungsereignis::Ueberlauf: return 8154;
    case Leitungsereignis::TraegerZeitueberschreitung: return 8155;
    case Leitungsereignis::EmpfangspufferUeberlauf: return 8156;
    case Leitungsereignis::SendepufferVoll: return 8158;
    case Leitungsereignis::Unbekannt: return 8159;
    default: return 0;
    }
}

std::optional<Leitungsereignis> ereignisAusFehler(QSerialPort::SerialPortError fehler)
{
    switch (fehler) {
    case QSerialPort::NoError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::NotOpenError:
        return std::nullopt;
    case QSerialPort::TimeoutError: return Leitungsereignis::CtsZeitueberschreitung;
    case QSerialPort::WriteError: return Leitungsereignis::SendepufferVoll;
    // ResourceError lands here too and is shown as 8159; that the device is gone travels
    // separately, as geraetWeg.
    default: return Leitungsereignis::Unbekannt;
    }
}

Leitungswaechter::Leitungswaechter(QSerialPort *port, Fehlerbox box, QObject *eltern)
    : QObject(eltern), m_port(port), m_box(std::move(box))
{
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError f) {
        if (!m_port->isOpen())
            return;
        if (const auto e = ereignisAusFehler(f)) {
            m_port->clearError();
            melden(*e, f == QSerialPort::ResourceError);
        }
    });
}

void Leitungswaechter::melden(Leitungsereignis e, bool geraetWeg)
{
    const int text = fehlerText(e);
    if (text == 0 || !m_port->isOpen() || m_boxOffen)
        return;
    // A repeated event opens no second box, but a vanished device still closes the port.
    if (m_gezeigt.contains(e)) {
        if (geraetWeg)
            m_port->close();
        return;
    }
    m_gezeigt << e;
    m_boxOffen = true;
    // Without a callback the answer counts as cancel, so the port closes unasked.
    const bool abbrechen = !m_box || m_box(text);
    m_boxOffen = false;
    if (abbrechen || geraetWeg) {
        m_abgebrochen = abbrechen;
        m_port->close();
    }
}

} // namespace tad
