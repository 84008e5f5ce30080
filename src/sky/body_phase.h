#pragma once

#include "solar/body_record.h"

namespace astrivo {

// The phase of a body as seen from the standpoint. Angles are degrees.
struct BodyPhase {
    double illuminatedFraction = 1.0;  // of the disc's area, 0 (new) .. 1 (full)
    double phaseAngle = 0.0;           // Sun - body - observer, 0 .. 180
    double brightLimbAngle = 0.0;      // position angle of the bright limb's midpoint,
                                       // from north through east, [0, 360)
};

// The phase of body 0 (Sun) .. 10 (Moon) from its record and the Sun's, both
// of one body-table pass (places in one frame). The Sun is always full.
BodyPhase bodyPhase(int body, const BodyRecord& record, const BodyRecord& sun);

}  // namespace astrivo
