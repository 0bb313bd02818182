#pragma once
// One factor for every interval, wait window and silence of the exchanges
// and for the delays of the simulated unit. The program runs at 1; tests
// set a smaller one (TAD_ZEITMASS in their environment, which the tools
// they start inherit, or zeitmassSetzen for a single row), so a whole key
// string goes through the same timers in a fraction of the time. Only a
// value in (0, 1] is taken: nothing can make the unit get keys slower
// than it expects, and bad values leave the real pace.

namespace tad {

double zeitmass();
// For tests: the factor from now on (a bad value gives 1).
void zeitmassSetzen(double faktor);
// ms at the current factor, at least 1 for a positive time.
int skaliert(int ms);
// The factor TAD_ZEITMASS names, 1 when unset or bad.
double zeitmassAusUmgebung();

} // namespace tad
