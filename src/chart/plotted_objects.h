#pragma once

#include <array>
#include <cstdint>

namespace astrivo {

// Star entries the plotted-object list holds (numbered from 1).
inline constexpr int32_t kMaxPlottedStars = 3000;
// Body entries the plotted-object list holds (numbered from 1).
inline constexpr int32_t kMaxPlottedBodies = 20;

// A star drawn by a plot: its index in the star store and its pixel.
struct PlottedStar {
    int32_t starIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// A body drawn by a plot: body index (0 Sun … 10 Moon), its pixel and its
// right ascension and declination in degrees.
struct PlottedBody {
    int32_t body = 0;
    int32_t x = 0;
    int32_t y = 0;
    float ra = 0.0f;
    float dec = 0.0f;
};

// Where the stars and bodies of a plot landed, for identification. Starts empty.
class PlottedObjectList {
  public:
    // Empties the star and body entries.
    void clear();
    // Records a drawn star at pixel (x, y); ignored once 3000 are held.
    void addStar(int32_t x, int32_t y, int32_t starIndex);
    // Records a drawn body at pixel (x, y) with its place in degrees;
    // ignored once 20 are held.
    void addBody(int32_t body, int32_t x, int32_t y, float ra, float dec);
    // Number of star entries recorded (entries 1 to this count).
    int32_t starCount() const { return starCount_; }
    // Star entry 1..count (star index and pixel); zero outside the list.
    PlottedStar star(int32_t entry) const;
    // Number of body entries recorded (entries 1 to this count).
    int32_t bodyCount() const { return bodyCount_; }
    // Body entry 1..count (body index, pixel, place); zero outside the list.
    PlottedBody body(int32_t entry) const;

  private:
    int32_t starCount_ = 0;
    std::array<PlottedStar, kMaxPlottedStars + 1> stars_{};
    int32_t bodyCount_ = 0;
    std::array<PlottedBody, kMaxPlottedBodies + 1> bodies_{};
};

}  // namespace astrivo
