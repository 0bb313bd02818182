/*
 * Holds one factor for the whole process, read from the environment on first use, by which waits
 * are shortened.
 */
#include "zeitmass.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace tad {

namespace {
double gueltig(double f) { return f > 0.0 && f <= 1.0 ? f : 1.0; }

double &faktor()
{
    static double f = zeitmassAusUmgebung();
    return f;
}
} // namespace

double zeitmassAusUmgebung()
{
    bool ok = false;
    const double f = qEnvironmentVariable("TAD_ZEITMASS").toDouble(&ok);
    return ok ? gueltig(f) : 1.0;
}

double zeitmass() { return faktor(); }

void zeitmassSetzen(double f) { faktor() = gueltig(f); }

int skaliert(int ms)
{
    if (ms <= 0)
        return ms;
    // Without the lower bound, 10 ms at factor 0.01 would round to 0.
    return std::max(1, int(std::lround(ms * faktor())));
}

} // namespace tad
