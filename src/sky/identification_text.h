#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/sky_point.h"
#include "core/sky_state.h"
#include "solar/body_record.h"

namespace astrivo {

// The info texts of a right click on the canvas. Angles are degrees; the
// horizon places use the sky state's latitude, longitude and julianDate. The
// lines marked extra appear only while state.extraInfo is 1.

// A star: its catalogue number, place and magnitude, its altitude and
// azimuth in GeoView, and (extra) the pointer's place in degrees.
std::string starIdentificationText(const SkyState& state, int32_t starId, SkyPoint star,
                                   SkyPoint pointer);

// Body index 0 (Sun) to 10 (Moon): its name, place, altitude and azimuth,
// distance (AU) and apparent diameter, and (extra) its heliocentric L, B, R.
std::string bodyIdentificationText(const SkyState& state, int body, const BodyRecord& record);

// Nothing near: the pointer's place, its altitude and azimuth in GeoView,
// and (extra) its place in degrees.
std::string pointerPositionText(const SkyState& state, SkyPoint pointer);

// A named place of the sky (a constellation, a star name): the name on a
// line of its own, then the place as pointerPositionText gives it.
std::string namedPlaceText(const SkyState& state, std::string_view name, SkyPoint place);

}  // namespace astrivo
