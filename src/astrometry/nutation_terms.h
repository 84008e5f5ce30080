#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace astrivo {

// One term of the 1980 IAU theory of nutation. Coefficients are in units of
// 0.0001 arcsecond, rates per Julian century.
struct NutationTerm {
    std::int8_t l, lp, F, D, om;  // multipliers of the fundamental arguments
    double longitude;             // sine coefficient of the nutation in longitude
    double longitudeRate;         // its rate
    double obliquity;             // cosine coefficient of the nutation in obliquity
    double obliquityRate;         // its rate
    std::uint8_t slot;            // slot of the term's argument (up to sign) in the plan
    std::int8_t sineSign;         // -1 when the slot holds the negated argument
};

// One step of the argument plan: slot `target` = slot a + sign * slot b.
struct ArgumentStep {
    std::uint8_t target, a, b;
    std::int8_t sign;
};

// One coefficient of a nutation sum, applied to the sine or cosine of `slot`.
struct SeriesCoefficient {
    std::uint8_t slot;
    double value;  // 0.0001 arcsecond (per century for rates); sine signs folded in
};

inline constexpr std::size_t kNutationTermCount = 106;
// Slots 0-4 are the base angles l, l', 2F, D, Omega from the library functions.
inline constexpr std::size_t kArgumentBaseCount = 5;
inline constexpr std::size_t kArgumentStepCount = 101;
inline constexpr std::size_t kArgumentSlotCount = kArgumentBaseCount + kArgumentStepCount;

// The 106 terms in the published order, largest first.
extern const std::array<NutationTerm, kNutationTermCount> kNutationTerms;
// How every slot beyond the base angles is built by the angle-addition formulas.
extern const std::array<ArgumentStep, kArgumentStepCount> kArgumentSteps;
// The four sums, each in order of increasing size of coefficient, zeros left out.
extern const std::array<SeriesCoefficient, 106> kLongitudeSeries;
extern const std::array<SeriesCoefficient, 14> kLongitudeRateSeries;
extern const std::array<SeriesCoefficient, 64> kObliquitySeries;
extern const std::array<SeriesCoefficient, 8> kObliquityRateSeries;

// Sines and cosines of every argument slot for the given fundamental
// arguments (l, l', F, D, Omega in radians): ten library calls in all.
void nutationArgumentTrig(const std::array<double, 5>& args,
                          std::array<double, kArgumentSlotCount>& sines,
                          std::array<double, kArgumentSlotCount>& cosines);

}  // namespace astrivo
