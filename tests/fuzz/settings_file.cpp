// libFuzzer program: the settings loader on any file, then a plot of the
// view it gives, as "&Open Settings" does. A refused file leaves the view as
// it was; a file taken gives values within their ranges.
#include "controller/settings_file.h"

#include "core/calendar_date.h"
#include "core/value_ranges.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace astrivo;
    static const std::string path = fuzz::scratchFile("settings_file");
    if (!fuzz::writeFile(path, data, size)) return 0;
    const SkyState before;
    SkyState state = before;
    SettingsRefusal refusal;
    if (readSettingsFile(path, state, &refusal)) {
        fuzz::require(kLatitudeRange.holds(state.latitude), "the latitude is within its range");
        fuzz::require(kLongitudeRange.holds(state.longitude), "the longitude is within its range");
        fuzz::require(isCalendarDate(state.year, state.month, state.day), "the date is a day");
    } else {
        fuzz::require(refusal.problem != SettingsProblem::CannotOpen, "an existing file opens");
        fuzz::require(state.latitude == before.latitude && state.viewMode == before.viewMode &&
                          state.viewAngle == before.viewAngle && state.year == before.year &&
                          state.minute == before.minute,
                      "a refused file changes nothing");
    }
    fuzz::plotState(state);
    return 0;
}
