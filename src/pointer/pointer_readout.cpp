/*
 * Builds the status-bar readout from the pointer's horizon place, its equatorial coordinates and
 * the view angle.
 */
#include "pointer/pointer_readout.h"

#include "core/point_print.h"
#include "sky/angle_text.h"

namespace astrivo {

std::string pointerReadoutText(const HorizonConversion& horizon, SkyPoint pointer,
                               double viewAngle) {
    const HorizonPlace place = horizonPlace(horizon, pointer);
    char angle[32];
    // %5.2f gives two decimals padded to at least five characters, as in 90.00.
    pointSnprintf(angle, sizeof angle, "%5.2f", viewAngle);
    return "Alt=" + formatDegrees(place.altitude) + " Az=" + formatDegrees(place.azimuth) +
           "  RA=" + formatHours(pointer.ra) + " Dec=" + formatDegrees(pointer.dec) +
           "  ViewAngle=" + angle;
}

}  // namespace astrivo
