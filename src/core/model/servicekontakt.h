#pragma once
// The publisher's service contact, a product setting: the service lines of
// the unsupported-firmware message ("... an: NUMMER", "... Internet:
// ADRESSE", text::ServiceTelefonZeile and text::ServiceInternetZeile). Info
// shows it; a message may send the user there only for what it shows.

#include <QString>

namespace tad {

// The service block of the information dialog: "Service und Beratung:" and a
// line for each value that is filled in; empty while both still hold the
// neutral placeholders of the sources.
QString serviceText(const QString &telefonZeile, const QString &internetZeile);

// The service number of the telephone line; empty when none is set.
QString serviceNummer(const QString &telefonZeile);

} // namespace tad
