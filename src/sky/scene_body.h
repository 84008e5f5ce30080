#pragma once

namespace astrivo {

// A body of the Sun, Moon and planets table as the map shows it at the
// scene's instant. Angles are degrees.
struct SceneBody {
    int body = 0;     // index of the body table: 0 Sun … 10 Moon, never 3 (the Earth)
    double ra = 0.0;  // place in the map's frame
    double dec = 0.0;
    double diameter = 0.0;  // apparent diameter
    double distance = 0.0;  // from the standpoint, AU
    double altitude = 0.0;  // of the place, without refraction
    double azimuth = 0.0;   // from north through east
};

}  // namespace astrivo
