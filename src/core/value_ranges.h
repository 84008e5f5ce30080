#pragma once

namespace astrivo {

// The values a number read from a file or the command line may take, both
// ends included. A NaN lies in no range.
struct ValueRange {
    double lowest;
    double highest;

    constexpr bool holds(double value) const { return value >= lowest && value <= highest; }
};

// Years the calendar and the series are used for: from the start of the
// Julian period (4713 BC, year -4712) to 9999.
inline constexpr ValueRange kYearRange{-4712.0, 9999.0};
// Degrees north.
inline constexpr ValueRange kLatitudeRange{-90.0, 90.0};
// Degrees east, as -180 to 180 or as 0 to 360.
inline constexpr ValueRange kLongitudeRange{-180.0, 360.0};
// The faintest stars drawn: from brighter than Sirius to far beyond Tycho.
inline constexpr ValueRange kMagnitudeLimitRange{-2.0, 20.0};

}  // namespace astrivo
