#pragma once

#include <array>
#include <cstdint>

namespace astrivo {

// Entries of the constellation-line table (index 0 unused): 599 segments.
inline constexpr int32_t kConstellationLineSlots = 600;
// Entries of each name table (index 0 unused): 99 names.
inline constexpr int32_t kNameSlots = 100;
// Characters kept of a name (not terminated in the table).
inline constexpr int32_t kNameChars = 16;

// One segment of a constellation figure: both end points in degrees.
struct ConstellationLine {
    float ra1 = 0.0f;
    float dec1 = 0.0f;
    float ra2 = 0.0f;
    float dec2 = 0.0f;
};

// The constellation figures: segments at entries 1 to count.
struct ConstellationLineTable {
    int32_t count = 0;
    std::array<ConstellationLine, kConstellationLineSlots> entries{};
};

// Labels with sky positions (constellation names or star names): entries 1
// to count, each a name of 0 to 16 characters and a position in degrees.
struct NameTable {
    int32_t count = 0;
    std::array<int32_t, kNameSlots> length{};
    std::array<float, kNameSlots> ra{};
    std::array<float, kNameSlots> dec{};
    std::array<std::array<char, kNameChars>, kNameSlots> text{};
};

}  // namespace astrivo
