#pragma once

#include <string>

#include "sky/body_table.h"

namespace astrivo {

// The body table of the last pass as CSV: a header line, then one line per
// body of the planet listing, in its order, with the listing's values in
// full: right ascension in hours, declination, altitude and azimuth in
// degrees, the heliocentric longitude and latitude in degrees and the
// heliocentric distance in AU. Numbers always with '.'.
std::string bodyListingCsv(const BodyTable& bodies);

}  // namespace astrivo
