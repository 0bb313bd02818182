#pragma once
// One exchange with the unit, as every transfer runs it: the port opened on
// a device, its line watcher with the error box, and the waits; the port is
// closed when the exchange object goes.

#include "leitungsereignis.h"
#include "verbindung.h"

#include <QSerialPort>

namespace tad {

class Austausch {
public:
    explicit Austausch(Leitungswaechter::Fehlerbox box);
    ~Austausch();
    Austausch(const Austausch &) = delete;
    Austausch &operator=(const Austausch &) = delete;

    // Opens geraet at 1200,N,8,1; false with the system's error text.
    bool oeffnen(const QString &geraet, QString *systemFehler);
    void schliessen();

    QSerialPort &port() { return m_port; }
    Verbindung &verbindung() { return m_verbindung; }
    // The user chose Cancel on an error box (the port is closed then).
    bool abgebrochen() const { return m_waechter.abgebrochen(); }
    // The device went away during the exchange (the port is closed then).
    bool geraetVerloren() const { return m_waechter.geraetVerloren(); }

private:
    QSerialPort m_port;
    Leitungswaechter m_waechter;
    Verbindung m_verbindung;
};

} // namespace tad
