#pragma once
// The serial ports the system reports, as the port choice offers them:
// under their stable name in /dev/serial/by-id when there is one (it stays
// the same whichever socket the adapter is plugged into), with what the
// adapter says of itself.

#include <QList>
#include <QString>

namespace tad {

inline const QString kStabileNamen = QStringLiteral("/dev/serial/by-id");

struct SeriellerPort {
    QString geraet;      // the name to offer and store
    QString systemPfad;  // the device node, /dev/ttyUSB0
    QString beschreibung, hersteller, seriennummer;
};

// The ports the system reports, each under its device node.
QList<SeriellerPort> systemPorts();

// Each port under its link in ordner when one points to its device node.
QList<SeriellerPort> stabileNamen(QList<SeriellerPort> ports, const QString &ordner = kStabileNamen);

// The port of ports that geraet names (by its name, its node or a link to
// it); nullptr when none.
const SeriellerPort *portZu(const QString &geraet, const QList<SeriellerPort> &ports);

// Whether geraet names a port of ports or an open pseudo-terminal (a unit
// simulator, which the system does not list as a serial port). A device
// node of a port without hardware is not present.
bool portVorhanden(const QString &geraet, const QList<SeriellerPort> &ports);

// "description, manufacturer, serial number ..." of what is known.
QString portAngaben(const SeriellerPort &p);

} // namespace tad
