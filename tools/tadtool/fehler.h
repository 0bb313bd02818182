#pragma once
// How a command of tadtool ends early: a wrong call or bad input, with the
// exit code and the message for err.

#include <QString>

#include <utility>

namespace tadtool {

class Fehler {
public:
    Fehler(int code, QString meldung) : ende(code), text(std::move(meldung)) {}
    int ende;
    QString text;
};

} // namespace tadtool
