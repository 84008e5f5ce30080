#pragma once

namespace astrivo {

// The observer's place on the Earth and the state of the air there.
struct SiteLocation {
    double latitude = 0.0;      // geodetic latitude, degrees, north positive
    double longitude = 0.0;     // degrees, east positive
    double height = 0.0;        // metres above sea level
    double temperature = 10.0;  // air temperature, degrees Celsius
    double pressure = 1010.0;   // air pressure, millibars
};

}  // namespace astrivo
