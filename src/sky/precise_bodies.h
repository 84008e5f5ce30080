#pragma once

#include <array>

#include "astrometry/apparent_frame.h"
#include "solar/body_index.h"
#include "solar/body_record.h"
#include "solar/spherical_astro.h"

namespace astrivo {

// The body table of the precise positions for the instant and site of
// `frame`: the Sun and planets from VSOP87 (Pluto from Meeus' theory), the
// Moon from ELP 2000-82B, each with light time; places of date are apparent
// (aberration, precession-nutation), J2000 places astrometric (GCRS);
// topocentric places from the body's real distance and the site. Distances
// are geometric, in AU; altitude and azimuth are of the apparent place of
// date, without refraction; diameters follow from each body's radius and
// the distance its light came to the standpoint. The equinox frame and
// standpoint codes are those of BodyTable::computeBodyPositions.
void computePreciseBodies(const ApparentFrame& frame, int equinoxFrame, int standpoint,
                          SphericalAstro& series, std::array<BodyRecord, kBodyCount>& records);

}  // namespace astrivo
