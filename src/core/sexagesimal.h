#pragma once

#include <cstdint>
#include <optional>

namespace astrivo {

// A value in a whole unit (hours or degrees) split into the whole unit,
// minutes and seconds, rounded to `decimals` of a second before it is split,
// so that a value just short of a whole minute carries into it: 44°59′59.99″
// at one decimal is 45°00′00.0″, never 44°59′60.0″.
struct SexagesimalParts {
    bool negative = false;  // the value is below zero and does not round to zero
    int whole = 0;
    int minutes = 0;
    int seconds = 0;       // whole seconds
    int64_t fraction = 0;  // what follows them, in units of 10^-decimals
};

// The largest number of decimals of a second, and the largest whole value
// that splits.
inline constexpr int kMaxSexagesimalDecimals = 6;
inline constexpr double kMaxSexagesimalWhole = 1.0e9;

// The magnitude of `value` rounded to the nearest unit of the last place
// (halves away from zero), then reduced modulo `wrap` whole units when `wrap`
// is above zero (24 h: 23:59:59.999 at two decimals is 0:00:00.00), then
// split. Empty for a value that is not finite or beyond kMaxSexagesimalWhole,
// or decimals outside [0, kMaxSexagesimalDecimals].
std::optional<SexagesimalParts> splitSexagesimal(double value, int decimals, int wrap);

}  // namespace astrivo
