#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP: from the start of the process they
// are noted instead of ending it, and delivered on the event loop, so a
// command that talks to a unit can tell it "E" and end as cancelled at
// whatever moment the signal comes (the firmware query, the code, the key
// string, the data block). The other commands give the signals back.

#include "core/model/endesignale.h"

#include <QByteArray>
#include <optional>

namespace tad {
class Verbindung;
}

namespace tadtool {

// The longest line zeileLesen reads: far more than a code or an answer, so
// a stream without a line end cannot make the tool read without limit.
inline constexpr qsizetype kZeileHoechstens = 256;

class Unterbrechung : public tad::Endesignal {
    Q_OBJECT
public:
    // A signal cancels the exchange on v as its window's Abbruch does (a
    // pause, "E", stop), for as long as v lives. Check eingetreten()
    // before v's exchange starts: a signal before it is not repeated.
    void abbrechenBei(tad::Verbindung &v);
    // One line of standard input, without its line end; nothing when
    // Ctrl+C comes first (also one pressed just before) or the input ends.
    // A line that goes on past kZeileHoechstens bytes is read no further:
    // its first kZeileHoechstens + 1 bytes come back, so the caller can
    // tell it from a line.
    std::optional<QByteArray> zeileLesen();
};

} // namespace tadtool
