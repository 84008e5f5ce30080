#include "sky/sky_scene.h"

#include "astrometry/apparent_frame.h"
#include "sky/body_table.h"
#include "sky/sky_geometry.h"

namespace astrivo {

namespace {

void computeBodiesIn(const SkyState& s, int preciseFrame, BodyTable& bodies) {
    if (s.precisePositions) {
        bodies.computePreciseBodyPositions(apparentFrameOf(s), preciseFrame, s.topocentric);
        return;
    }
    bodies.computeBodyPositions(s.julianDate, s.equinoxMode, s.topocentric, s.latitude, s.longitude,
                                s.zenith.ra, s.zenith.dec);
}

SceneBody sceneBody(int body, const BodyRecord& record) {
    SceneBody b;
    b.body = body;
    b.ra = record.ra;
    b.dec = record.dec;
    b.diameter = record.diameter;
    b.distance = record.distance;
    b.altitude = record.altitude;
    b.azimuth = record.azimuth;
    return b;
}

}  // namespace

SkyScene computeScene(const SkyState& s, BodyTable& table) {
    SkyScene scene;
    scene.map = mapFrameOf(s);
    // GeoView draws in the apparent frame of date whatever the equinox.
    computeBodiesIn(s, s.viewMode == ViewMode::Geo ? 0 : s.equinoxMode, table);
    scene.bodies.reserve(kBodyCount - 1);
    for (int body = 0; body < kBodyCount; ++body) {
        if (body != kEarth) scene.bodies.push_back(sceneBody(body, table.bodyRecord(body)));
    }
    return scene;
}

void computeListedBodies(const SkyState& s, BodyTable& bodies) {
    computeBodiesIn(s, s.equinoxMode, bodies);
}

void centreOnBody(SkyState& state, const SkyScene& scene, int body) {
    for (const SceneBody& b : scene.bodies) {
        if (b.body != body) continue;
        if (state.viewMode == ViewMode::Sky) {
            state.centreDec = static_cast<float>(b.dec);
            state.setCentreRa(static_cast<float>(b.ra));
        } else if (state.precisePositions) {
            state.centreAlt = b.altitude;
            state.centreAz = b.azimuth;
        } else {
            equatorialToAltAz(state.latitude, state.longitude, state.julianDate, b.ra, b.dec,
                              state.centreAlt, state.centreAz);
        }
        return;
    }
}

}  // namespace astrivo
