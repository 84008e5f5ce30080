#include "pointer/pointer_readout.h"

#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/sky_geometry.h"

namespace astrivo {

std::string pointerReadoutText(const SkyState& state, SkyPoint pointer, double viewAngle) {
    double altitude = 0.0, azimuth = 0.0;
    equatorialToAltAz(state.latitude, state.longitude, state.julianDate, pointer.ra, pointer.dec,
                      altitude, azimuth);
    char angle[32];
    pointSnprintf(angle, sizeof angle, "%5.2f", viewAngle);
    return "Alt=" + formatDegrees(altitude) + " Az=" + formatDegrees(azimuth) +
           "  RA=" + formatHours(pointer.ra) + " Dec=" + formatDegrees(pointer.dec) +
           "  ViewAngle=" + angle;
}

}  // namespace astrivo
