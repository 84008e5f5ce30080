#pragma once

#include "core/sky_state.h"

namespace astrivo {

// The choices of how to draw and compute that the desktop remembers between
// runs, apart from the settings files (whose format does not hold them).
// The defaults are those of a window built without remembered choices
// (tests, benchmarks); the desktop and the chart maker start from their own.
struct DisplayPreferences {
    ChartStyle chartStyle = ChartStyle::Classic;
    bool ground = true;
    bool precisePositions = false;
    bool operator==(const DisplayPreferences&) const = default;
};

// The preferences the sky state is drawn and computed with.
inline DisplayPreferences preferencesOf(const SkyState& state) {
    return {state.chartStyle, state.showGround, state.precisePositions};
}

// Puts the preferences into the sky state.
inline void applyPreferences(const DisplayPreferences& preferences, SkyState& state) {
    state.chartStyle = preferences.chartStyle;
    state.showGround = preferences.ground;
    state.precisePositions = preferences.precisePositions;
}

}  // namespace astrivo
