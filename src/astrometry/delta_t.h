#pragma once

namespace astrivo {

// Delta T = TT - UT in seconds for a UT Julian date. From 1960 to the end of
// the leap-second table it is 32.184 s + (TAI - UTC), with UT1 taken as UTC;
// outside, the long-term parabola of Morrison and Stephenson (2004),
// -20 + 32 u^2 s with u = (year - 1820) / 100, moved to meet the table at
// each end and eased back onto the parabola over a century, so the value
// never jumps.
double deltaTSeconds(double utJulianDate);

// The Julian dates (UT) where the table begins and where it ends: the first
// midnight of the years ERFA no longer vouches for.
double deltaTTableStart();
double deltaTTableEnd();

}  // namespace astrivo
