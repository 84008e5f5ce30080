#pragma once

namespace astrivo {

// A position on the sky: right ascension (or any longitude-like angle) and
// declination (or latitude-like angle) in degrees, plus a third value that
// carries a star's visual magnitude where a star is meant.
struct SkyPoint {
    float ra = 0.0f;
    float dec = 0.0f;
    float mag = 0.0f;
};

}  // namespace astrivo
