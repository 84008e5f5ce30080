// Sines and cosines of the 106 arguments of the 1980 IAU nutation series from
// ten library calls: the base angles l, l', 2F, D and Omega, then each further
// argument as the sum or difference of two built before it.

#include <cmath>

#include "astrometry/nutation_terms.h"

namespace astrivo {

void nutationArgumentTrig(const std::array<double, 5>& args,
                          std::array<double, kArgumentSlotCount>& sines,
                          std::array<double, kArgumentSlotCount>& cosines) {
    const double base[kArgumentBaseCount] = {args[0], args[1], 2.0 * args[2], args[3], args[4]};
    for (std::size_t i = 0; i < kArgumentBaseCount; ++i) {
        sines[i] = std::sin(base[i]);
        cosines[i] = std::cos(base[i]);
    }
    for (const ArgumentStep& step : kArgumentSteps) {
        const double sa = sines[step.a];
        const double ca = cosines[step.a];
        const double sb = step.sign * sines[step.b];  // sin(-b) = -sin b
        const double cb = cosines[step.b];
        sines[step.target] = sa * cb + ca * sb;
        cosines[step.target] = ca * cb - sa * sb;
    }
}

}  // namespace astrivo
