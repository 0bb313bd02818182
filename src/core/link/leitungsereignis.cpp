/*
 * Turns serial port errors into line events and decides whether an exchange goes on. The watcher
 * listens to errorOccurred, maps the error with ereignisAusFehler and passes it to melden, which
 * closes the port on a lost device or shows the box and closes on Cancel. The outcome stays in two
 * flags the owner of the exchange can ask.
 */
#include "leitungsereignis.h"
#include "schnittstelle.h"
#include "core/model/stringtabelle.h"

#include <QFileInfo>
#include <QList>

namespace tad {

int fehlerText(Leitungsereignis e)
{
    switch (e) {
    case Leitungsereignis::CtsZeitueberschreitung: return text::LeitungCts;
    case Leitungsereignis::DsrZeitueberschreitung: return text::LeitungDsr;
    case Leitungsereignis::Ueberlauf: return text::LeitungUeberlauf;
    case Leitungsereignis::TraegerZeitueberschreitung: return text::LeitungTraeger;
    case Leitungsereignis::EmpfangspufferUeberlauf: return text::LeitungEmpfangspuffer;
    case Leitungsereignis::SendepufferVoll: return text::LeitungSendepuffer;
    case Leitungsereignis::Unbekannt: return text::LeitungUnbekannt;
    // 0 means the event has no message, and melden then ignores it.
    default: return 0;
    }
}

std::optional<Leitungsereignis> ereignisAusFehler(QSerialPort::SerialPortError fehler)
{
    switch (fehler) {
    // No event for these: they concern opening the port or using it unopened, not the line.
    case QSerialPort::NoError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::NotOpenError:
        return std::nullopt;
    case QSerialPort::TimeoutError: return Leitungsereignis::CtsZeitueberschreitung;
    case QSerialPort::WriteError: return Leitungsereignis::SendepufferVoll;
    default: return Leitungsereignis::Unbekannt;
    }
}

QString meldungVerbindungVerloren(Verlustfolge f)
{
    // Preset to the text for NichtsGelesen, so that case only breaks.
    int folge = text::VerlorenNichtsGelesen;
    switch (f) {
    case Verlustfolge::TeilweiseProgrammiert: folge = text::VerlorenTeilweiseProgrammiert; break;
    case Verlustfolge::NichtsGesendet: folge = text::VerlorenNichtsGesendet; break;
    case Verlustfolge::FernTeilweise: folge = text::VerlorenFernTeilweise; break;
    case Verlustfolge::NichtsGelesen: break;
    }
    return LadeText(text::VerbindungVerloren) + kZeilenumbruch + LadeText(folge);
}

Leitungswaechter::Leitungswaechter(QSerialPort *port, Fehlerbox box, QObject *eltern)
    : QObject(eltern), m_port(port), m_box(std::move(box))
{
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError f) {
        // Errors on a port that is not open are ignored, so a failed opening shows no box.
        if (!m_port->isOpen())
            return;
        if (const auto e = ereignisAusFehler(f)) {
            m_port->clearError();
            // A lost device needs both an I/O error and a device path that no longer exists; with
            // m_geraet empty the error goes to the box instead.
            const bool ioFehler = f == QSerialPort::ResourceError || f == QSerialPort::ReadError
                                  || f == QSerialPort::WriteError;
            melden(*e, ioFehler && !m_geraet.isEmpty() && !QFileInfo::exists(m_geraet));
        }
    });
}

void Leitungswaechter::melden(Leitungsereignis e, bool geraetWeg)
{
    const int text = fehlerText(e);
    // While a box is open further events are dropped, except the loss of the device, which must
    // still close the port.
    if (text == 0 || !m_port->isOpen() || (m_boxOffen && !geraetWeg))
        return;
    if (geraetWeg) {
        schnittstelleSchliessen(*m_port);
        m_verloren = true;
        return;
    }
    // An event already shown is passed over silently, so the user who chose to go on is not asked
    // about it again.
    if (m_gezeigt.contains(e))
        return;
    m_gezeigt << e;
    m_boxOffen = true;
    // Without a box function nobody can be asked, which counts as Cancel.
    const bool abbrechen = !m_box || m_box(text);
    m_boxOffen = false;
    if (abbrechen) {
        m_abgebrochen = true;
        // The device may have been lost while the box was open, and the port is then closed
        // already.
        if (m_port->isOpen())
            schnittstelleSchliessen(*m_port);
    }
}

} // namespace tad
