#pragma once

#include <vector>

namespace astrivo::testing {

inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kArcsecPerRadian = 206264.80624709636;
inline constexpr double kPi = 3.141592653589793;

// Julian dates spread evenly from 1600 January 1 to 2200 January 1 (with an
// irregular fraction of a day on each), plus J2000 exactly.
inline std::vector<double> datesFrom1600To2200(int count = 240) {
    constexpr double kStart = 2305447.5;  // 1600 January 1, 0h
    constexpr double kEnd = 2524593.5;    // 2200 January 1, 0h
    std::vector<double> dates;
    for (int i = 0; i < count; ++i) {
        const double fraction = 0.137 * (i % 7) + 0.011 * (i % 5);
        dates.push_back(kStart + (kEnd - kStart) * i / (count - 1) + fraction);
    }
    dates.push_back(kJ2000);
    return dates;
}

}  // namespace astrivo::testing
