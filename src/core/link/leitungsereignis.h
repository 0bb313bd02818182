#pragma once
// Line events and line errors of the serial port and what each one means to
// a running exchange: nothing at all, or the error box with its text.

#include <QObject>
#include <QSerialPort>
#include <QString>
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

// What the unit may hold when the connection was lost in the middle.
enum class Verlustfolge {
    NichtsGesendet,        // before the key string: the unit is as it was
    TeilweiseProgrammiert, // inside the key string of local programming
    FernTeilweise,         // inside the keys of remote programming
    NichtsGelesen,         // a query or a read-back: nothing was taken over
};

// Text of the one message for a lost connection (its title is
// text::VerbindungVerlorenTitel): the cause ("adapter removed?") and what
// the unit and the record hold now.
QString meldungVerbindungVerloren(Verlustfolge f);

// The one handler of a port's reports during an exchange: every error-box
// kind goes to the box; when the box answers "cancel", the port is closed,
// which ends the waiting exchange as failed.
//
// A failing line repeats its report for every notification: while the box
// is open and after OK, repeats of a kind already shown are dropped, so the
// user gets one box per kind and exchange. A vanished device (a read or
// write that fails while the device is no longer there) cannot go on: the
// port is closed at once, so the failing calls stop, no box asks whether to
// ignore it, and the exchange tells it as a lost connection instead of its
// own failure (geraetVerloren).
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
    bool geraetVerloren() const { return m_verloren; }

private:
    QSerialPort *m_port;
    Fehlerbox m_box;
    bool m_abgebrochen = false;
    bool m_boxOffen = false;
    bool m_verloren = false;
    QList<Leitungsereignis> m_gezeigt;
    QString m_geraet;
};

} // namespace tad
