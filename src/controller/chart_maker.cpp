#include "controller/chart_maker.h"

#include <unistd.h>

#include "catalog/data_folders.h"
#include "catalog/line_reader.h"
#include "core/command_ids.h"
#include "view/body_listing_csv.h"
#include "view/horizon_frame.h"

namespace astrivo {
namespace {

bool opens(const std::string& path) {
    const int fd = openRegularDescriptor(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

FileName condensedFileOf(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Hipparcos:
            return FileName::HipparcosCondensed;
        case Catalogue::Tycho:
            return FileName::TychoCondensed;
        default:
            return FileName::BrightStarCondensed;
    }
}

}  // namespace

std::string missingChartFile(const ChartRequest& request,
                             const std::vector<std::string>& dataFolders) {
    CatalogFileNames files;
    preferDataFolders(files, dataFolders);
    for (const FileName name :
         {FileName::BrightStarCondensed, FileName::ConstellationLines, FileName::ConstellationNames,
          FileName::StarNames, condensedFileOf(request.catalogue)}) {
        if (!opens(files.fileName(name))) return files.fileName(name);
    }
    return {};
}

int makeChart(SkyWindow& sky, const ChartRequest& request) {
    if (request.catalogue != Catalogue::BrightStar) {
        sky.handleCommand(
            request.catalogue == Catalogue::Tycho ? cmd::LoadTycho : cmd::LoadHipparcos, 0,
            MenuCommand);
        const StarStore& stars = sky.catalog().stars;
        if (stars.catalogueMode() != request.catalogue || stars.starCount() <= 0) {
            return kChartExitFailed;
        }
    }
    SkyState& state = sky.state();
    SkyState view = request.state;
    view.timeLapseRunning = state.timeLapseRunning;
    view.timeLapsePeriodMs = state.timeLapsePeriodMs;
    view.timeLapseStepDays = state.timeLapseStepDays;
    state = view;
    return sky.exportImage(request.output, request.format, request.width, request.height)
               ? kChartExitDone
               : kChartExitFailed;
}

std::string chartBodyListing(const ChartRequest& request) {
    // The instant and the zenith as a GeoView plot works them out, whatever
    // the view's mode.
    SkyState state = request.state;
    updateHorizonFrame(state);
    BodyTable bodies;
    computeListedBodies(state, bodies);
    return request.csv ? bodyListingCsv(bodies) : std::string(bodies.planetListing());
}

}  // namespace astrivo
