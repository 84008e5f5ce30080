#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/sky_point.h"
#include "core/sky_state.h"
#include "sky/sky_scene.h"

namespace astrivo {

// The info texts of a right click on the canvas. Angles are degrees; the
// horizon places are those of the scene's map (its horizon conversion). The
// lines marked extra appear only while state.extraInfo is 1.

// A star: its catalogue number, catalogue place and magnitude, its altitude
// and azimuth in GeoView (of its place carried onto the scene's map), and
// (extra) the pointer's place in degrees.
std::string starIdentificationText(const SkyState& state, const SkyScene& scene, int32_t starId,
                                   SkyPoint star, SkyPoint pointer);

// A body of the scene: its name, place, altitude and azimuth, distance (AU)
// and apparent diameter, and (extra) its heliocentric L, B, R.
std::string bodyIdentificationText(const SkyState& state, const SkyScene& scene,
                                   const SceneBody& body);

// Nothing near: the pointer's place on the map, its altitude and azimuth in
// GeoView, and (extra) its place in degrees.
std::string pointerPositionText(const SkyState& state, const SkyScene& scene, SkyPoint pointer);

// A named place of the map (a constellation, a star name): the name on a
// line of its own, then the place as pointerPositionText gives it.
std::string namedPlaceText(const SkyState& state, const SkyScene& scene, std::string_view name,
                           SkyPoint place);

}  // namespace astrivo
