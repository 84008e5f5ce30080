#pragma once

#include <array>
#include <cstdint>

namespace astrivo {

// Star entries the plotted-object list holds (numbered from 1).
inline constexpr int32_t kMaxPlottedStars = 3000;
// Body entries the plotted-object list holds (numbered from 1).
inline constexpr int32_t kMaxPlottedBodies = 20;

// A star drawn by the last plot: its index in the star store and its pixel.
struct PlottedStar {
    int32_t starIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// A body drawn by the last plot: body index (0 Sun … 10 Moon), its pixel
// and its right ascension and declination in degrees.
struct PlottedBody {
    int32_t body = 0;
    int32_t x = 0;
    int32_t y = 0;
    float ra = 0.0f;
    float dec = 0.0f;
};

// Where the stars and bodies of the last plot landed, for identification.
struct PlottedObjectList {
    int32_t starCount = 0;
    std::array<PlottedStar, kMaxPlottedStars + 1> stars{};
    int32_t bodyCount = 0;
    std::array<PlottedBody, kMaxPlottedBodies + 1> bodies{};
};

}  // namespace astrivo
