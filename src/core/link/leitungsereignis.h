#pragma once
// Line events and line errors of the serial port and what each one means to
// a running exchange: nothing at all, or the error box with its text.

#include <QObject>
#include <QSerialPort>
#include <QList>
#include <functional>
#include <optional>

namespace tad {

// The kinds the program tells apart. The port layer reports only some of
// them (see ereignisAusFehler); the others are kept so the rules stay whole.
enum class Leitungsereignis {
    SendepufferLeer, CtsGeaendert, DsrGeaendert, TraegerGeaendert, Klingeln, DateiendeZeichen,
    Unterbrechung, Rahmenfehler, Paritaetsfehler,  // ignored
    CtsZeitueberschreitung, DsrZeitueberschreitung, Ueberlauf, TraegerZeitueberschreitung,
    EmpfangspufferUeberlauf, SendepufferVoll, Unbekannt // error box
};

// The string-table text of the error box for a kind, 0 when it is ignored.
int fehlerText(Leitungsereignis e);

// What QSerialPort reports, mapped to the kinds above. QSerialPort of Qt 6
// does not report parity, framing or break conditions, nor modem-line
// changes, so those never reach the handler. Of the rest:
//   TimeoutError  -> CtsZeitueberschreitung (the transmitter timed out)
//   WriteError    -> SendepufferVoll (a character could not be put out)
//   ReadError, ResourceError and everything else -> Unbekannt (a read
//   failed, the device vanished: nothing of the table says more)
// NoError and the open errors (handled where the port is opened) and
// NotOpenError (the exchange notices the closed port itself) give nothing.
std::optional<Leitungsereignis> ereignisAusFehler(QSerialPort::SerialPortError fehler);

// The one handler of a port's reports during an exchange: every error-box
// kind goes to the box; when the box answers "cancel", the port is closed,
// which ends the waiting exchange as failed.
//
// A failing line repeats its report for every notification: while the box
// is open and after OK, repeats of a kind already shown are dropped, so the
// user gets one box per kind and exchange. A vanished device (a read that
// fails while the device is no longer there) cannot go on: the port is
// closed at once, so the failing reads stop, and the box only tells.
class Leitungswaechter : public QObject {
    Q_OBJECT
public:
    // Shows the error box with string textNr; true = the user chose Cancel.
    using Fehlerbox = std::function<bool(int textNr)>;

    Leitungswaechter(QSerialPort *port, Fehlerbox box, QObject *eltern = nullptr);
    // Runs the rules for one report; also the entry for tests.
    void melden(Leitungsereignis e, bool geraetWeg = false);
    // The device path of the open port, to tell a vanished device.
    void geraetSetzen(const QString &geraet) { m_geraet = geraet; }
    bool abgebrochen() const { return m_abgebrochen; }

private:
    QSerialPort *m_port;
    Fehlerbox m_box;
    bool m_abgebrochen = false;
    bool m_boxOffen = false;
    QList<Leitungsereignis> m_gezeigt;
    QString m_geraet;
};

} // namespace tad
