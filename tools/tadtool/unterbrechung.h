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

// The longest line zeileLesen reads: far more than a code or an answer, so
// a stream without a line end cannot make the tool read without limit.
inline constexpr qsizetype kZeileHoechstens = 256;

class Unterbrechung : public QObject {
    Q_OBJECT
public:
    // Takes over the three signals until the object goes.
    Unterbrechung();
    ~Unterbrechung() override;

    bool eingetreten() const { return m_eingetreten; }
    // One line of standard input, without its line end; nothing when
    // Ctrl+C comes first (also one pressed just before) or the input ends.
    // A line that goes on past kZeileHoechstens bytes is read no further:
    // its first kZeileHoechstens + 1 bytes come back, so the caller can
    // tell it from a line.
    std::optional<QByteArray> zeileLesen();

signals:
    void unterbrochen();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_eingetreten = false;
};

} // namespace tadtool
