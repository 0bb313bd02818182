#pragma once
// The simulated unit on a pseudo-terminal: the program opens the slave side
// like any serial device, the simulator answers on the master side. Runs on
// the event loop of the thread that made it.

#include "simulator.h"

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace tad {

class PtySimulator : public QObject {
    Q_OBJECT
public:
    explicit PtySimulator(Simulator sim, QObject *eltern = nullptr);
    ~PtySimulator() override;

    // Opens the pseudo-terminal in raw mode; false with the system's text.
    bool starten(QString *fehler);
    // The slave's device path, for the "Ports" section.
    QString pfad() const { return m_pfad; }
    Simulator &simulator() { return m_sim; }
    // Drops the line: the program then sees the device fail.
    void auflegen();

signals:
    void aufgelegt();
    // Each character received from the program.
    void empfangen(char c);

private:
    void lesen();
    void schreiben(const QByteArray &a);

    Simulator m_sim;
    int m_master = -1;
    int m_slave = -1;  // kept open so the master never sees a hang-up between connections
    QString m_pfad;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace tad
