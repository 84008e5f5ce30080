#pragma once

#include <string>
#include <vector>

#include "controller/chart_options.h"
#include "controller/sky_window.h"

namespace astrivo {

// The first data file a chart of the request reads that cannot be opened,
// found as the window finds it (the working folder, then `dataFolders`);
// empty when all can be. These are the Bright Star catalogue the window
// starts with, the reference files and the catalogue the request asks for.
std::string missingChartFile(const ChartRequest& request,
                             const std::vector<std::string>& dataFolders);

// What a chart request came to: the exit status and, when the picture was
// not written, the one line that says why.
struct ChartOutcome {
    int status = kChartExitDone;
    std::string message;
};

// The message for a data file of the request that cannot be opened: it
// names the file and, for the condensed Hipparcos or Tycho catalogue, which
// the window builds from its published file, how to build it.
std::string missingChartFileMessage(const ChartRequest& request, const std::string& path);

// Carries out a chart request on a sky window built for it: loads the
// catalogue asked for as the Catalog menu does, takes the request's view
// and writes the picture as Export Image does. The status is
// kChartExitFailed when the catalogue failed (the window's notice says why)
// or the picture was not written (the message says why, with the system's
// reason).
ChartOutcome makeChart(SkyWindow& sky, const ChartRequest& request);

// The Sun, Moon and planet listing of the request's time and place as the
// window's Planet Info shows it, or as CSV.
std::string chartBodyListing(const ChartRequest& request);

}  // namespace astrivo
