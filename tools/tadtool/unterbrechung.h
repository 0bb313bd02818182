#pragma once
// Ctrl+C (SIGINT) while a transfer runs: instead of ending the process at
// once, the signal is delivered on the event loop, so the transfer can tell
// the unit "E" and end as cancelled.

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace tadtool {

class Unterbrechung : public QObject {
    Q_OBJECT
public:
    // Takes over SIGINT until the object goes. A blocking read of the
    // terminal is interrupted by it (and then fails).
    Unterbrechung();
    ~Unterbrechung() override;

    bool eingetreten() const { return m_eingetreten; }

signals:
    void unterbrochen();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_eingetreten = false;
};

} // namespace tadtool
