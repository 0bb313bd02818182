#pragma once
// The firmware query as an exchange: "P" must be answered by exactly "G",
// "E" ends the unit's programming mode, "V" gives the level; a unit below
// level 3 is asked for its data block with "S" and the digit before "EOF"
// is taken instead. The window side (notice, cursor, messages, program end)
// is in linkbefehle.

#include <QString>
#include <functional>

namespace tad {

class Verbindung;

enum class AbfrageStatus {
    Ok,
    PortFehler,   // the port could not be opened: open-error message
    KeineAntwort, // no exact "G" after "P": text::KeineGueltigenDaten
    Abgebrochen,  // the port was closed meanwhile (Cancel on the error box)
    Verloren,     // the device vanished meanwhile (adapter removed)
};

struct AbfrageErgebnis {
    AbfrageStatus status = AbfrageStatus::KeineAntwort;
    int stufe = 0;          // 0 unless Ok; may be above 7 (not supported)
    QString systemFehler;   // PortFehler: the system's text
};

// Steps "P", "E", "V" and "S" on the waits of an open port; the connection's buffer is
// emptied at the end.
AbfrageErgebnis firmwareAbfragen(Verbindung &v);

// The whole exchange on the device: open, ask, close. fehlerbox shows the
// error box of a line error and returns true for Cancel; geoeffnet gets
// the connection once the port is open (where a cancel can reach it).
AbfrageErgebnis firmwareAbfragenAm(const QString &geraet, const std::function<bool(int textNr)> &fehlerbox,
                                   const std::function<void(Verbindung &)> &geoeffnet = {});

// Level from a buffer: its leading decimal number (0 when it does not start
// with one); values beyond a byte are held at 255.
int stufeAusPuffer(const QByteArray &puffer);

} // namespace tad
