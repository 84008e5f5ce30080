#pragma once

#include "core/sky_state.h"

namespace astrivo::testing {

// A new sky state whose UT calendar fields (the instant of GeoView) are
// the ones given; everything else as a new state has it.
inline SkyState skyStateAt(int year, int month, int day, double hour, double minute = 0.0) {
    SkyState s;
    s.year = year;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.minute = minute;
    return s;
}

}  // namespace astrivo::testing
