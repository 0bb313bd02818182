#pragma once
// How a command of tadtool ends early: a wrong call or bad input, with the
// exit code and the message for err.

#include <QString>

#include <utility>

namespace tadtool {

// The usage line, the message of every wrong call.
constexpr int kAufruf = 9430;
// The output did not arrive whole (a full disk, a size limit).
constexpr int kSchreibfehler = 9375;

class Fehler {
public:
    Fehler(int code, QString meldung) : ende(code), text(std::move(meldung)) {}
    int ende;
    QString text;
};

} // namespace tadtool
