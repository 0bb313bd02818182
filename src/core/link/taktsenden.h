#pragma once
// Paced sending of a key string as local and remote programming both run
// it, with what their display shows. One Taktauftrag describes a send:
//
//   text        what goes over the line, framing included and blanks
//               removed; tastenstring() builds it from a key sequence:
//               local  "*#*" + keys + "0",  remote  "F*#*" + keys + "0E"
//   intervall   ms from one character to the next (local 100, remote 200)
//   takt        whether a received character ends the current interval
//               early (local: the unit answers "G") or only the timer
//               paces (remote: received data change nothing)
//   verdeckt    indices into text shown as "*" in the expert echo (the
//               four characters of the new personal code)
//
// taktSenden() runs it on a Verbindung and reports each character sent;
// taktAbbrechen() is the cancel of both windows (100 ms pause, "E", stop).
// The display (times, bubble, lamp, echo, cancel) is gui/link/sendeanzeige.

#include "verbindung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace tad {

struct Taktauftrag {
    QByteArray text;
    int intervall = 100;
    Verbindung::Takt takt = Verbindung::Takt::AntwortEndetWarten;
    QList<int> verdeckt;

    // Character i (0-based) as the echo shows it.
    QChar echo(int i) const;
    // The estimated total: characters x interval x 1.15 (line and event
    // loop allowance), in seconds.
    double gesamtzeit() const;
    // What is left after the first n characters, never below 0.
    double restzeit(int n) const;
};

// vorn + the key sequence without blanks + hinten, with the positions of
// the new personal code (the " 7#" group) to be hidden.
Taktauftrag tastenstring(const QByteArray &vorn, const QString &tastenfolge, const QByteArray &hinten);

// The time fields: "### s" gives no digit for a value below one half
// (" s"), "##0 s" gives "0 s"; both round to whole seconds.
QString zeitGesamtText(double sekunden);
QString zeitRestText(double sekunden);

// Sends the text paced; gesendet(i) runs after character i
// (1-based) went out. True when the buffer then held exactly "G" (what local
// programming counts as success); false when stopped or the port closed.
bool taktSenden(Verbindung &v, const Taktauftrag &a, const std::function<void(int i)> &gesendet = {});

// The cancel of a running send: a pause of 100 ms, then vorE() (the
// beep), "E" to the unit, and the send stops (it then returns false).
void taktAbbrechen(Verbindung &v, const std::function<void()> &vorE = {});

} // namespace tad
