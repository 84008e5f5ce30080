/*
 * Builds the scene a plot draws from a sky state. The map frame and horizon conversion come from
 * the state. The body table is filled by one of two position passes, and each body but the Earth
 * is copied into the scene with its phase set against the Sun's record. computeFramedScene has to
 * refresh a GeoView horizon frame before the build, and centreOnBody reads a built scene back into
 * the view centre.
 */
#include "sky/sky_scene.h"

#include "astrometry/apparent_frame.h"
#include "sky/body_phase.h"
#include "sky/body_table.h"
#include "sky/horizon_frame.h"

namespace astrivo {

namespace {

// The precise pass works in the state's apparent frame, with preciseFrame chosen by the caller.
// The other pass ignores preciseFrame and uses the state's equinox mode, place and zenith instead.
void computeBodiesIn(const SkyState& s, int preciseFrame, BodyTable& bodies) {
    if (s.precisePositions) {
        bodies.computePreciseBodyPositions(apparentFrameOf(s), preciseFrame, s.topocentric);
        return;
    }
    bodies.computeBodyPositions(s.julianDate, s.equinoxMode, s.topocentric, s.latitude, s.longitude,
                                s.zenith.ra, s.zenith.dec);
}

SceneBody sceneBody(int body, const BodyRecord& record, const BodyRecord& sun) {
    SceneBody b;
    b.body = body;
    b.ra = record.ra;
    b.dec = record.dec;
    b.diameter = record.diameter;
    b.distance = record.distance;
    b.altitude = record.altitude;
    b.azimuth = record.azimuth;
    b.helioLongitude = record.helioLongitude;
    b.helioLatitude = record.helioLatitude;
    b.helioRadius = record.helioRadius;
    const BodyPhase phase = bodyPhase(body, record, sun);
    b.illuminatedFraction = phase.illuminatedFraction;
    b.phaseAngle = phase.phaseAngle;
    b.brightLimbAngle = phase.brightLimbAngle;
    return b;
}

}  // namespace

SkyScene computeScene(const SkyState& s, BodyTable& table) {
    SkyScene scene;
    scene.map = mapFrameOf(s);
    scene.horizon = horizonConversionOf(s);
    // GeoView draws in the apparent frame of date whatever the equinox.
    computeBodiesIn(s, s.viewMode == ViewMode::Geo ? 0 : s.equinoxMode, table);
    scene.bodies.reserve(kBodyCount - 1);
    // Read once before the loop, so every body's phase, the Sun's included, is set against the
    // same solar record.
    const BodyRecord sun = table.bodyRecord(kSun);
    for (int body = 0; body < kBodyCount; ++body) {
        if (body != kEarth) scene.bodies.push_back(sceneBody(body, table.bodyRecord(body), sun));
    }
    return scene;
}

SkyScene computeFramedScene(SkyState& s, BodyTable& table) {
    if (s.viewMode == ViewMode::Geo) updateHorizonFrame(s);
    return computeScene(s, table);
}

void computeListedBodies(const SkyState& s, BodyTable& bodies) {
    computeBodiesIn(s, s.equinoxMode, bodies);
}

const SceneBody* findSceneBody(const SkyScene& scene, int body) {
    for (const SceneBody& b : scene.bodies) {
        if (b.body == body) return &b;
    }
    return nullptr;
}

void centreOnBody(SkyState& state, const SkyScene& scene, int body) {
    const SceneBody* b = findSceneBody(scene, body);
    // An index the scene lacks, the Earth's among them, leaves the state untouched.
    if (b == nullptr) return;
    if (state.viewMode == ViewMode::Sky) {
        state.centreDec = static_cast<float>(b->dec);
        state.setCentreRa(static_cast<float>(b->ra));
    } else {
        // Where the map draws it.
        const HorizonPlace place = horizonPlace(scene.horizon, b->ra, b->dec);
        state.centreAlt = place.altitude;
        state.centreAz = place.azimuth;
    }
}

}  // namespace astrivo
