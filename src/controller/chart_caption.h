#pragma once

#include <string>

#include "astrometry/novas.h"
#include "chart/page_composition.h"
#include "controller/time_control.h"
#include "core/sky_state.h"

namespace astrivo {

// The instant as "YYYY-MM-DD hh:mm UT", to the minute shown.
std::string utMinuteText(const CalendarSecond& instant);

// The caption of a printed or exported chart of the state: the view line,
// then the instant plotted (UT) and the observer's place,
// "2026-12-17 04:00 UT  Lat 42.33 N  Long 83.05 W".
PageCaption chartCaption(const SkyState& state, const Novas& novas);

}  // namespace astrivo
