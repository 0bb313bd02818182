#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP while a transfer runs: instead of
// ending the process at once, the signal is delivered on the event loop, so
// the transfer can tell the unit "E" and end as cancelled.

#include <QByteArray>
#include <QObject>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace tadtool {

class Unterbrechung : public QObject {
    Q_OBJECT
public:
    // Takes over the three signals until the object goes.
    Unterbrechung();
    ~Unterbrechung() override;

    bool eingetreten() const { return m_eingetreten; }
    // One line of standard input, without its line end; nothing when
    // Ctrl+C comes first (also one pressed just before) or the input ends.
    std::optional<QByteArray> zeileLesen();

signals:
    void unterbrochen();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_eingetreten = false;
};

} // namespace tadtool
