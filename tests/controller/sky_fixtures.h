#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalog/condensed_lines.h"
#include "core/command_ids.h"
#include "core/point_print.h"
#include "window_rig.h"

namespace astrivo::testing {

// Sets the UT calendar fields (the master copy of the instant in GeoView),
// shows them in the toolbar and plots with "&Plot".
inline void plotAt(WindowRig& rig, int year, int month, int day, double hour, double minute) {
    SkyState& s = rig.sky->state();
    s.year = year;
    s.month = month;
    s.day = day;
    s.hour = hour;
    s.minute = minute;
    rig.sky->writeToolbar();
    rig.window.issueCommand(cmd::Plot);
}

// Writes a condensed Hipparcos file of `stars` stars spread along the
// equator into the rig's folder and loads it with "Load Hip Cat".
inline void loadSmallHipparcos(WindowRig& rig, int stars = 50) {
    const std::filesystem::path path = rig.folder() / "hip_main_cond.dat";
    std::FILE* file = std::fopen(path.c_str(), "w");
    char line[kCondensedLineRoom];
    for (int i = 1; i <= stars; ++i) {
        pointSnprintf(line, sizeof line, kHipparcosLineFormat, i, i * 7.0, (i % 17) * 5.0 - 40.0,
                      4.0 + (i % 5));
        std::fputs(line, file);
    }
    std::fclose(file);
    rig.window.issueCommand(cmd::LoadHipparcos);
}

// The pixel the last plot drew star `index` of the store at; not inside
// when it drew it not.
inline PixelPoint plottedStarPixel(SkyWindow& sky, int32_t index) {
    for (int entry = 1; entry <= sky.plotted().starCount(); ++entry) {
        const PlottedStar star = sky.plotted().star(entry);
        if (star.starIndex == index) return {star.x, star.y, true};
    }
    return {};
}

// The text printf writes for one number in a format.
inline std::string printed(const char* format, double value) {
    char text[64];
    pointSnprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace astrivo::testing
