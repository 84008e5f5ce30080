/*
 * Formats the plotted instant to the minute in UT and joins it, two spaces apart, with the
 * observer's place as the caption line under the view line.
 */
#include "controller/chart_caption.h"

#include <cstdio>

namespace astrivo {

std::string utMinuteText(const CalendarSecond& instant) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UT", instant.year, instant.month,
                  instant.day, instant.hour, instant.minute);
    return text;
}

PageCaption chartCaption(const SkyState& state, const Novas& novas) {
    return {pageCaption(state), utMinuteText(plottedInstant(state, novas)) + "  " +
                                    placeCaption(state.latitude, state.longitude)};
}

}  // namespace astrivo
