#pragma once
// Opening the serial port of an exchange: the device the program settings
// map to a COM option, at 1200 baud, 8 data bits, no parity, 1 stop bit,
// no flow control.

#include "core/model/texte.h"

#include <QSerialPort>
#include <QString>

#include <optional>

namespace tad {

// The device of COM option com (1..4) from the "Ports" section of gIniPfad,
// as shown.
QString geraetFuerPort(int com);
// The same to be opened: nothing when the entry is malformed, with the
// message that names it in fehler.
std::optional<QString> geraetFuerPort(int com, QString *fehler);

// Opens port on geraet; false with the reason in German.
bool schnittstelleOeffnen(QSerialPort &port, const QString &geraet, QString *systemFehler);

// Closes port, its lock file before the device: the port library lets the
// device go first, and one whose other end is gone already (an adapter
// pulled, a pseudo-terminal hung up) is then free for the system to give
// its name to a new device, which another program would find locked for
// that moment. Every exchange closes its port so.
void schnittstelleSchliessen(QSerialPort &port);

// Why the port on geraet failed, as a sentence from the string table
// (missing, held by another program, not permitted and how to get the
// right, an input/output error, ...); systemText is the system's own words
// for a cause the program does not tell apart.
QString schnittstellenFehlerText(QSerialPort::SerialPortError fehler, const QString &geraet,
                                 const QString &systemText = {});

// The open-error message: "Das Öffnen der Schnittstelle COM", " n",
// " verursachte folgenden Fehler:", a line break and the system's text in
// double quotes; the window's own pair of texts (text::SendenOeffnungsfehler,
// text::FernOeffnungsfehler; the query's and the read-back's by default).
QString meldungOeffnungsfehler(int com, const QString &systemFehler, Textlauf texte = text::EmpfangOeffnungsfehler);

} // namespace tad
