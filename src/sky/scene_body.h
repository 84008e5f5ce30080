#pragma once

namespace astrivo {

// A body of the Sun, Moon and planets table as the map shows it at the
// scene's instant. Angles are degrees.
struct SceneBody {
    int body = 0;     // index of the body table: 0 Sun … 10 Moon, never 3 (the Earth)
    double ra = 0.0;  // place in the map's frame
    double dec = 0.0;
    double diameter = 0.0;  // apparent diameter
    double distance = 0.0;  // geometric, from the Earth's centre, AU
    double altitude = 0.0;  // of the place, without refraction
    double azimuth = 0.0;   // from north through east
    // Heliocentric ecliptic longitude, latitude and radius (AU) of a planet;
    // zero for the Sun and the Moon.
    double helioLongitude = 0.0;
    double helioLatitude = 0.0;
    double helioRadius = 0.0;
    // The phase seen from the standpoint: the fraction of the disc lit
    // (0..1), the angle Sun - body - observer, and the position angle of the
    // bright limb's midpoint in the map's frame (from north through east).
    // The Sun: 1, 0, 0.
    double illuminatedFraction = 1.0;
    double phaseAngle = 0.0;
    double brightLimbAngle = 0.0;
};

}  // namespace astrivo
