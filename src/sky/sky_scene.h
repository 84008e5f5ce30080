#pragma once

#include <vector>

#include "core/sky_state.h"
#include "sky/horizon_place.h"
#include "sky/map_frame.h"
#include "sky/scene_body.h"

namespace astrivo {

class BodyTable;

// Where everything stands at the instant of a prepared sky state, as the
// map shows it: the frame catalogue places are carried to, and the Sun,
// Moon and planets. Computed once a plot; the drawing reads only this.
struct SkyScene {
    // Catalogue places to the map (the catalogue's frame, or the apparent
    // frame of date with precise positions in GeoView).
    MapFrame map;
    // Places of the map to altitude and azimuth, as the map draws the
    // horizon (its zenith of date with precise positions in GeoView).
    HorizonConversion horizon;
    // The bodies in body-table order, the Earth left out.
    std::vector<SceneBody> bodies;
};

// Computes the scene of the prepared sky state, leaving the body table
// filled for the same instant, frame and standpoint (its listing included).
SkyScene computeScene(const SkyState& state, BodyTable& table);

// Brings the horizon frame of a GeoView state up to date (its instant and
// zenith, as updateHorizonFrame does) and computes its scene: the scene the
// state's next plot draws.
SkyScene computeFramedScene(SkyState& state, BodyTable& table);

// Computes the body table for the listing (Planet Info, the chart maker's
// listing): in the equinox frame the state names whatever the view, so that
// every body, the Moon included, stands in the frame the listing's heading
// gives. With precise positions a GeoView map is of date whatever the
// equinox, so this table may differ from the map's.
void computeListedBodies(const SkyState& state, BodyTable& bodies);

// The body of the scene with that body-table index; null when it has none.
const SceneBody* findSceneBody(const SkyScene& scene, int body);

// Centres the view on a body of the scene: right ascension and declination
// in SkyView, altitude and azimuth in GeoView. An index the scene lacks
// leaves the view as it is.
void centreOnBody(SkyState& state, const SkyScene& scene, int body);

}  // namespace astrivo
