/*
 * Builds the CSV text of the body table: a fixed header, then one row per body.
 */
#include "sky/body_listing_csv.h"

#include "core/point_print.h"

namespace astrivo {

std::string bodyListingCsv(const BodyTable& bodies) {
    std::string csv =
        "body,ra_hours,dec_degrees,altitude_degrees,azimuth_degrees,"
        "helio_longitude_degrees,helio_latitude_degrees,helio_distance_au\n";
    for (int body = 0; body < kBodyCount; ++body) {
        const BodyRecord r = bodies.bodyRecord(body);
        char line[256];
        // Right ascension is stored in degrees, and dividing by 15 gives hours, so 90 degrees
        // becomes 6.000000; the distance keeps eight decimals.
        pointSnprintf(line, sizeof line, ",%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.8f\n", r.ra / 15.0,
                      r.dec, r.altitude, r.azimuth, r.helioLongitude, r.helioLatitude,
                      r.helioRadius);
        csv += BodyTable::bodyName(body);
        csv += line;
    }
    return csv;
}

}  // namespace astrivo
