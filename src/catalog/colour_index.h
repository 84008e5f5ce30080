#pragma once

#include <cmath>
#include <cstdint>

namespace astrivo {

// A star's B−V colour index in one byte: 0 when unknown, otherwise
// 1 + (B−V + 0.5) / 0.0125 rounded, so codes 1 to 255 cover B−V from −0.5 to
// +2.675 in steps of 0.0125 mag, finer than the catalogues give it. Values
// beyond that range take the nearest end.
using ColourCode = std::uint8_t;

inline constexpr ColourCode kUnknownColour = 0;
inline constexpr float kColourIndexLowest = -0.5f;
inline constexpr float kColourIndexStep = 0.0125f;

// The code of a B−V colour index; a value that is not a number is unknown.
inline ColourCode encodeColourIndex(float bMinusV) {
    if (!(bMinusV == bMinusV)) return kUnknownColour;
    const float steps = std::round((bMinusV - kColourIndexLowest) / kColourIndexStep);
    if (steps <= 0.0f) return 1;
    if (steps >= 254.0f) return 255;
    return static_cast<ColourCode>(1 + static_cast<int>(steps));
}

// The B−V colour index a known code stands for.
inline float decodeColourIndex(ColourCode code) {
    return kColourIndexLowest + static_cast<float>(code - 1) * kColourIndexStep;
}

}  // namespace astrivo
