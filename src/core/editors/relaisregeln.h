#pragma once
// How the relays dialog shows Relais2 (0 = alarm system with walk test,
// 1 = alarm system, 2 = remote switching) as an option and a check box.

#include <optional>

namespace tad {

struct Relais2Anzeige {
    int option = -1;        // 0 alarm system, 1 remote switching, -1 none (a foreign value)
    bool gehtest = false;   // the walk-test box
};

Relais2Anzeige relais2Anzeige(int wert);

// The value for what the dialog shows; none with no option chosen.
std::optional<int> relais2Wert(int option, bool gehtest);

} // namespace tad
