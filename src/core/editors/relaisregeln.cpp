/*
 * Converts between value and controls; 0 and 1 share option 0 and differ only in gehtest, which
 * option 1 ignores.
 */
#include "relaisregeln.h"

namespace tad {

Relais2Anzeige relais2Anzeige(int wert)
{
    switch (wert) {
    case 0: return {0, true};
    case 1: return {0, false};
    case 2: return {1, false};
    default: return {};
    }
}

std::optional<int> relais2Wert(int option, bool gehtest)
{
    switch (option) {
    case 0: return gehtest ? 0 : 1;
    case 1: return 2;
    default: return std::nullopt;
    }
}

} // namespace tad
