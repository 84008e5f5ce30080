#pragma once

#include <cstdint>

namespace astrivo {

// The star catalogues the program builds and loads, and which one the star
// store holds (None before the first load).
enum class Catalogue : int32_t { None = 0, BrightStar, Hipparcos, Tycho };

}  // namespace astrivo
