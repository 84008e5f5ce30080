#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/catalogue.h"
#include "chart/page_composition.h"
#include "core/sky_state.h"
#include "platform/image_target.h"

namespace astrivo {

// Exit statuses of the chart maker.
inline constexpr int kChartExitDone = 0;
inline constexpr int kChartExitFailed = 1;  // a file could not be read or written
inline constexpr int kChartExitUsage = 2;   // the command line is not understood

// What the chart maker's command line asks for.
struct ChartRequest {
    enum class Action {
        Chart,       // write the picture
        ListBodies,  // print the Sun, Moon and planet listing
        Help,
        Version,
    };
    Action action = Action::Chart;
    SkyState state;  // the view, time and place
    Catalogue catalogue = Catalogue::BrightStar;
    int width = 600;  // of the picture, in pixels
    int height = 500;
    ImageCaption caption = ImageCaption::InBand;  // or the map alone
    std::string output;                           // the picture's path
    ImageFormat format = ImageFormat::Png;
    bool csv = false;  // the listing as CSV
};

// A command line read: the request, or the one-line message naming what is
// wrong (without the program's name) and the exit status it ends with.
struct ChartParse {
    ChartRequest request;
    std::string error;
    int status = kChartExitDone;
};

// The view the chart maker starts from: the window's at start-up, with the
// desktop's first-start choices (the Modern chart style, precise positions)
// and the clock's time.
SkyState chartStartState();

// Reads the arguments (without the program's name) on top of `start`. A
// settings file (--settings) is read first, wherever it stands; every other
// option then applies in order, so it overrides the file. The time given
// also sets the Julian date.
ChartParse parseChartOptions(std::span<const std::string_view> arguments, const SkyState& start);

// The --help text.
extern const char* const kChartHelpText;

}  // namespace astrivo
